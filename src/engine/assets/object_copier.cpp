/*
 * Copies an object and everything below it as a dormant tree. `CopyObjects` first makes all
 * objects and components and records each pair, and `CopyFields` then copies the component fields,
 * redirecting references within the tree to the copies.
 */
#include "engine/assets/object_copier.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

class ObjectCopier {
public:
    SceneObject& CopyObjects(const SceneObject& original, SceneObject* parent) {
        SceneObject& copy = World::Get<SceneGraph>().CreateDormant(original.Name(), parent);
        copy.SetTag(original.Tag());
        copy.SetLayer(original.GetLayer());
        copy.SetActive(original.IsActiveSelf());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        _copies.Add(original, copy);
        for (const auto& component : original.Components()) AddTwin(*component, copy);
        for (const SceneObject* child : original.Children()) CopyObjects(*child, &copy);
        return copy;
    }

    // Must wait until the whole tree is copied, since a component may refer to an object that
    // comes later in it.
    void CopyFields() const {
        for (const auto& [original, copy] : _components) Fields::Of(*copy).CopyFrom(Fields::Of(*original), _copies);
    }

private:
    void AddTwin(Component& original, SceneObject& object) {
        const TypeRegistry::Factory factory = TypeRegistry::Find(typeid(original));
        if (!factory) throw std::logic_error(original.DebugName() + " is of a type that is not registered");
        // The static cast relies on the registry giving the factory of the original's own type,
        // which is a component.
        Component& copy = object.Attach(std::unique_ptr<Component>(static_cast<Component*>(factory().release())));
        // Copied by hand, as `Enabled` is handled outside the described fields.
        copy.SetEnabled(original.IsEnabled());
        _copies.Add(original, copy);
        _components.emplace_back(&original, &copy);
    }

    CopyMap _copies;
    std::vector<std::pair<Component*, Component*>> _components;
};

}  // namespace

Tracked* CopyMap::CopyOf(LifeId original) const {
    const auto found = std::ranges::find_if(_pairs, [&](const auto& pair) { return pair.first == original; });
    return found == _pairs.end() ? nullptr : found->second;
}

// The copy starts without a parent, even when the original has one.
SceneObject& CopyDormant(const SceneObject& original) {
    ObjectCopier copier;
    SceneObject& copy = copier.CopyObjects(original, nullptr);
    copier.CopyFields();
    return copy;
}

}  // namespace Engine
