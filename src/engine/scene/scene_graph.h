#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Owns every scene object and changes the hierarchy. For the scene and asset folders only.
class SceneGraph {
public:
    /// Without a parent the object is a dormant root, to be filled in and then given to `Admit` or kept as a template.
    SceneObject& CreateDormant(std::string name, SceneObject* parent);
    /// Brings dormant roots into the running scene, waking them together.
    void Admit(const std::vector<SceneObject*>& roots);
    void Admit(SceneObject& root, SceneObject* parent);
    void DeleteDormant(SceneObject& root);
    const std::vector<SceneObject*>& Roots() const { return _roots; }
    /// Since the world began, templates included.
    std::uint64_t ObjectsMade() const { return _objectsMade; }

    void Attach(SceneObject& object, std::unique_ptr<Component> component);
    void SetActive(SceneObject& object, bool active);
    void SetParent(SceneObject& object, SceneObject* parent);

    void Doom(SceneObject& object) { _doomedObjects.emplace_back(&object); }
    void Doom(Component& component) { _doomedComponents.emplace_back(&component); }
    void DestroyDoomed();
    /// Destroys all that does not persist.
    void DestroyScene() { DestroyRoots(false); }
    void DestroyEverything();

private:
    void RefreshActive(SceneObject& object);
    void Propagate(SceneObject& object);
    void RefreshChangedFrom(std::size_t first);
    void Unlink(SceneObject& object);
    void DestroyRoots(bool persistentToo);
    void EndLives(SceneObject& object);
    void Delete(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> _store;
    std::vector<SceneObject*> _roots;
    std::vector<Component*> _changed;  ///< A stack: the hooks that it leads to may switch further objects.
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::uint64_t _objectsMade = 0;
};

/// Searches the given objects and their descendants, breadth first.
SceneObject* FindNearest(std::vector<SceneObject*> queue, std::string_view path);

}  // namespace Engine
