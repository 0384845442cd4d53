/*
 * Supplies `ObjectPool` with new copies of a template, each placed under the shared root and set
 * to unit scale; a derived pool can override `CreateInstance` to prepare its copies further.
 */
#pragma once

#include "core/prelude.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scenes.h"

namespace Quorvil {

/// Copies of one overlay template, kept under one root.
template <class T>
class OverlayPool : public ObjectPool<T> {
public:
    OverlayPool(const T& prefab, SceneObject& root) : _prefab(&prefab), _root(&root) {}

protected:
    T& CreateInstance() override {
        T& overlay = Instantiate(*_prefab, _root.Get());
        overlay.Object().SetLocalScale(Vectors::One);
        return overlay;
    }

private:
    Ref<const T> _prefab;
    Ref<SceneObject> _root;
};

}  // namespace Quorvil
