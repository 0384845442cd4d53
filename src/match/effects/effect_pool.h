#pragma once

#include "core/prelude.h"
#include "engine/scene/object_pool.h"

namespace Quorvil {

/// The instances of one visual effect. They are handed out switched off, to be placed before they begin.
class EffectPool : public ObjectPool<SceneObject> {
public:
    EffectPool(const SceneObject& prefab, SceneObject& parent);

    const std::string& Name() const { return _prefab->Name(); }
    const SceneObject* Prefab() const { return _prefab; }

private:
    SceneObject& CreateInstance() override;
    void OnBeforeRent(SceneObject& instance) override {}

    Ref<const SceneObject> _prefab;
    Ref<SceneObject> _root;
};

}  // namespace Quorvil
