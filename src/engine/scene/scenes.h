#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace Engine {

/// A scene that is being loaded beside the running one.
class SceneLoad {
public:
    /// The progress at which the scene is ready and waits only for `AllowActivation`.
    static constexpr float Ready = 0.9f;

    float Progress() const { return _progress; }
    /// Whether the scene's data was rejected. That has been logged, and the running scene stays.
    bool HasFailed() const { return _failed; }
    /// Lets the scene replace the running one at the start of the first frame that finds it ready.
    void AllowActivation() { _allowed = true; }

private:
    friend class SceneSwitcher;
    float _progress = 0;
    bool _allowed = false;
    bool _failed = false;
};

/// The running scene, described by "Scenes/<name>", together with the objects that persist across scenes.
class Scenes {
public:
    /// Replaces the running scene: at the start of the next frame when called from within one, else before returning.
    /// Bad data leaves the running scene in place; it is logged within a frame and thrown outside one.
    static void Load(std::string name);
    /// Spreads the work over the next frames. A newer load abandons this one, which then counts as failed.
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string name);
    static const std::string& ActiveName();
    static std::vector<std::string> AllNames();
    /// Raised when a new scene's objects have woken and before they start.
    static Signal<>& Loaded();

    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// Oldest first, persistent ones included.
    static const std::vector<SceneObject*>& Roots();

    template <class T>
    static T* Find(Inactive inactive = Inactive::Skip) {
        for (const SceneObject* root : Roots()) {
            if (!root->IsSearched(inactive)) continue;
            if (T* found = root->GetInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> all;
        for (const SceneObject* root : Roots()) {
            if (root->IsSearched(inactive)) root->Collect(all, inactive);
        }
        return all;
    }
    /// The nearest object with that name or path ending, active or not.
    static SceneObject* FindObject(std::string_view path);
    /// The first active object with that tag.
    static SceneObject* FindWithTag(std::string_view tag);
};

/// Copies a template, under the template's name and with its local pose. The copy wakes before this returns.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

/// The component of `copy` that was copied from `original`.
Component& Counterpart(const Component& original, const SceneObject& copy);

/// Copies the object that a component is on, and gives the copy's component.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, Placement... placement) {
    return static_cast<T&>(Counterpart(original, Instantiate(original.Object(), placement...)));
}

}  // namespace Engine
