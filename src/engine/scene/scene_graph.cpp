/*
 * Holds all scene objects and keeps their links, activity and lifetimes consistent. A change first
 * settles the hierarchy, then Propagate updates the active flags and collects the affected
 * components, and only then do their hooks run, in rank order. Destruction is queued by Doom and
 * carried out by DestroyDoomed, in rounds, because hooks may doom more.
 */
#include "engine/scene/scene_graph.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace Engine {

SceneObject& SceneGraph::CreateDormant(std::string name, SceneObject* parent) {
    SceneObject& object = *_store.emplace_back(std::make_unique<SceneObject>(SceneObject::Passkey(), std::move(name)));
    ++_objectsMade;
    object._storeIndex = _store.size() - 1;
    // Only a parentless object carries the dormant flag; a child under a dormant root stays
    // inactive through its parent.
    object._dormant = !parent;
    object._parent = parent;
    if (parent) parent->_children.push_back(&object);
    return object;
}

void SceneGraph::Admit(const std::vector<SceneObject*>& roots) {
    // All roots are linked and activated before the first hook runs, so an Awake in one can
    // already find the others.
    const std::size_t first = _changed.size();
    for (SceneObject* root : roots) {
        Unlink(*root);
        root->_dormant = false;
        root->MarkMoved();
        _roots.push_back(root);
        Propagate(*root);
    }
    RefreshChangedFrom(first);
}

void SceneGraph::Admit(SceneObject& root, SceneObject* parent) {
    if (parent) return SetParent(root, parent);
    Admit({&root});
}

void SceneGraph::DeleteDormant(SceneObject& root) {
    EndLives(root);
    Delete(root);
}

void SceneGraph::Attach(SceneObject& object, std::unique_ptr<Component> component) {
    Component& attached = *object._components.emplace_back(std::move(component));
    attached._object = &object;
    Lifecycle& lifecycle = World::Get<Lifecycle>();
    // Refresh copies the rank into the lists, so it has to be set first.
    lifecycle.Rank(attached);
    lifecycle.Refresh(attached);
}

void SceneGraph::SetActive(SceneObject& object, bool active) {
    object._activeSelf = active;
    RefreshActive(object);
}

void SceneGraph::SetParent(SceneObject& object, SceneObject* parent) {
    // Both are read before Unlink clears the parent. The result is stored in the object itself,
    // where DestroyRoots looks once it is a root.
    const bool persistent = object.IsPersistent();
    const bool dormant = object.IsDormant();
    Unlink(object);
    object._parent = parent;
    object._persistent = persistent;
    object._dormant = dormant && !parent;
    if (parent) {
        parent->_children.push_back(&object);
    } else if (!dormant) {
        _roots.push_back(&object);
    }
    object.MarkMoved();
    RefreshActive(object);
}

void SceneGraph::RefreshActive(SceneObject& object) {
    const std::size_t first = _changed.size();
    Propagate(object);
    RefreshChangedFrom(first);
}

void SceneGraph::Propagate(SceneObject& object) {
    const bool present = object._parent ? object._parent->_active : !object._dormant;
    const bool active = present && object._activeSelf && !object._dying;
    // A child's state depends on its parent's and its own switches, so an unchanged object ends
    // the descent.
    if (std::exchange(object._active, active) == active) return;
    for (const auto& component : object._components) {
        if (!active) component->StopAllRoutines();
        _changed.push_back(component.get());
    }
    for (SceneObject* child : object._children) Propagate(*child);
}

void SceneGraph::RefreshChangedFrom(std::size_t first) {
    // Nested changes push above this end and shrink back to it: with entries 0 to 2 here, a hook's
    // own batch starts at 3. Indexing is needed because such a push may reallocate the vector.
    const std::size_t end = _changed.size();
    if (first == end) return;
    std::sort(_changed.begin() + static_cast<std::ptrdiff_t>(first), _changed.end(), Lifecycle::ComesBefore);
    Lifecycle& lifecycle = World::Get<Lifecycle>();
    for (std::size_t i = first; i < end; ++i) lifecycle.Refresh(*_changed[i]);
    _changed.resize(first);
}

void SceneGraph::Unlink(SceneObject& object) {
    std::erase(object._parent ? object._parent->_children : _roots, &object);
    object._parent = nullptr;
}

void SceneGraph::DestroyDoomed() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // Taking the lists out leaves the members free for whatever the hooks doom; the outer loop
        // handles that next.
        const auto objects = std::exchange(_doomedObjects, {});
        auto components = std::exchange(_doomedComponents, {});

        for (SceneObject* object : objects) {
            if (!object) continue;
            object->_dying = true;
            RefreshActive(*object);
        }
        for (Component* component : components) {
            if (!component) continue;
            component->_dying = true;
            component->StopAllRoutines();
            World::Get<Lifecycle>().Refresh(*component);
        }

        // Only now, because a component may move things to safety as it is disabled.
        for (const SceneObject* object : objects) {
            // This may list a component twice if it was also doomed by itself. SendDestroy clears
            // _awake, so OnDestroy still runs once.
            if (object) object->Collect(components, Inactive::Include);
        }
        for (Component* component : components) {
            if (component) Lifecycle::SendDestroy(*component);
        }

        for (SceneObject* object : objects) {
            if (!object) continue;
            Unlink(*object);
            EndLives(*object);
            Delete(*object);
        }
        // Components that went with their objects have ended their lives by now; what remains was
        // doomed alone and leaves an object that stays.
        for (Component* component : components) {
            if (!component) continue;
            component->EndLife();
            std::erase_if(component->_object->_components, [&](const auto& each) { return each.get() == component; });
        }
    }
}

void SceneGraph::DestroyRoots(bool persistentToo) {
    // Again until none is left: an object may make others as it goes.
    while (true) {
        for (SceneObject* root : _roots) {
            if (persistentToo || !root->_persistent) Doom(*root);
        }
        if (_doomedObjects.empty()) return;
        DestroyDoomed();
    }
}

void SceneGraph::DestroyEverything() {
    // Persistent objects outlast the rest, so they still exist while the others' hooks run.
    // Dormant objects are not among the roots and go with the store, without hooks.
    DestroyRoots(false);
    DestroyRoots(true);
    _store.clear();
}

void SceneGraph::EndLives(SceneObject& object) {
    object.EndLife();
    for (const auto& component : object._components) component->EndLife();
    for (SceneObject* child : object._children) EndLives(*child);
}

void SceneGraph::Delete(SceneObject& object) {
    for (SceneObject* child : std::exchange(object._children, {})) Delete(*child);
    // Read after the children are gone, since deleting them may have moved this object within the
    // store.
    const std::size_t index = object._storeIndex;
    // The last entry takes over the freed slot. Deleting index 2 of 5 gives the object at 4 the
    // index 2, then swaps and pops. It must be renumbered before the swap, while it is still at
    // the back.
    _store.back()->_storeIndex = index;
    std::swap(_store[index], _store.back());
    _store.pop_back();
}

}  // namespace Engine
