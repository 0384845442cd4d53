#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Keeps idle instances of a component type, or of plain scene objects, for reuse in the order of their return. It
/// grows when it runs dry and never shrinks. Instances belong to the scene; those destroyed while idle are skipped.
template <class T>
class ObjectPool : public Tracked {
public:
    T& Rent() {
        Ref<T> instance;
        while (!instance && !_idle.empty()) {
            instance = _idle.front();
            _idle.erase(_idle.begin());
        }
        if (!instance) instance = &CreateInstance();
        OnBeforeRent(*instance);
        return *instance;
    }

    /// Returning an instance that is already idle does nothing.
    void Return(T& instance) {
        if (IsIdle(instance)) return;
        _idle.emplace_back(&instance);
        OnBeforeReturn(instance);
    }

    /// Makes one instance a frame, from the next frame on, until `count` are idle or that many have been made.
    void Preload(int count) { Routines::Run(this, PreloadRoutine(count)); }
    /// Makes instances at once until `count` are idle.
    void Fill(int count) {
        while (IdleCount() < count) Return(CreateInstance());
    }

    bool IsIdle(const T& instance) const {
        return std::ranges::find(_idle, instance.Life(), &Ref<T>::Life) != _idle.end();
    }
    int IdleCount() const {
        return static_cast<int>(std::ranges::count_if(_idle, [](const Ref<T>& each) { return each != nullptr; }));
    }

protected:
    virtual T& CreateInstance() = 0;
    virtual void OnBeforeRent(T& instance) { ObjectOf(instance).SetActive(true); }
    virtual void OnBeforeReturn(T& instance) { ObjectOf(instance).SetActive(false); }

private:
    static SceneObject& ObjectOf(SceneObject& object) { return object; }
    static SceneObject& ObjectOf(Component& component) { return component.Object(); }

    Routine PreloadRoutine(int count) {
        for (int made = 0; made < count; ++made) {
            co_await NextFrame();
            if (IdleCount() >= count) break;
            Return(CreateInstance());
        }
    }

    std::vector<Ref<T>> _idle;
};

}  // namespace Engine
