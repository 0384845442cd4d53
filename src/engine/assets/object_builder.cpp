/*
 * Builds a tree of dormant objects from an expanded description. The constructor makes the
 * objects, sets their properties and attaches components, noting each component with its node.
 * `ReadFields` then fills in the components once they all exist, so that references can point
 * either way in the tree.
 */
#include "engine/assets/object_builder.h"

#include <fmt/format.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Keys must differ, so a second child or component of one name is written "Name#2".
std::string WithoutNumber(const std::string& key) {
    // "Gun#2" becomes "Gun"; without a # `find` gives npos and the whole key is kept.
    return key.substr(0, key.find('#'));
}

void DropNumbers(SceneObject& object) {
    object.SetName(WithoutNumber(object.Name()));
    for (SceneObject* child : object.Children()) DropNumbers(*child);
}

// False means that the key is no property, and `Build` then takes it for a component.
bool ReadProperty(SceneObject& object, const DataNode& value) {
    const std::string& key = value.Key();
    if (key == "Position") {
        object.SetLocalPosition(ReadValue<Vec3>(value));
    } else if (key == "Rotation") {
        object.SetLocalRotation(ReadValue<Quat>(value));
    } else if (key == "Scale") {
        object.SetLocalScale(ReadValue<Vec3>(value));
    } else if (key == "Active") {
        object.SetActive(value.AsBool());
    } else if (key == "Layer") {
        object.SetLayer(ReadValue<Layer>(value));
    } else if (key == "Tag") {
        if (!IsKnownTag(value.AsString())) value.Fail(fmt::format("unknown tag \"{}\"", value.AsString()));
        object.SetTag(value.AsString());
    } else {
        return false;
    }
    return true;
}

}  // namespace

void ObjectBuilder::Discard::operator()(SceneObject* root) const {
    World::Get<SceneGraph>().DeleteDormant(*root);
}

ObjectBuilder::ObjectBuilder(const DataNode& description, std::string name,
                             std::vector<std::unique_ptr<Asset>>& inlineAssets)
    : _root(&World::Get<SceneGraph>().CreateDormant(std::move(name), nullptr)), _inlineAssets(inlineAssets) {
    // If this throws, `_root` is already constructed, so its deleter discards the objects made so
    // far.
    Build(*_root, description);
}

void ObjectBuilder::Build(SceneObject& object, const DataNode& description) {
    const DataNode* children = description.Find("Children");
    for (const DataNode& item : description.AsMap()) {
        // Compared by address, `Children` is skipped here and built after the object's own
        // properties and components.
        if (&item != children && !ReadProperty(object, item)) AddComponent(object, item);
    }
    if (!children) return;
    for (const DataNode& child : children->AsMap()) {
        Build(World::Get<SceneGraph>().CreateDormant(child.Key(), &object), child);
    }
}

void ObjectBuilder::AddComponent(SceneObject& object, const DataNode& description) {
    const TypeRegistry::Factory factory = TypeRegistry::Find(WithoutNumber(description.Key()));
    std::unique_ptr<Tracked> made = factory ? factory() : nullptr;
    // Catches both an unknown name, where `made` is null, and a registered type that is no
    // component. The static cast below relies on it.
    if (!dynamic_cast<Component*>(made.get())) description.Fail("unknown component type");
    Component& component = object.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    // Set in this first pass, which is why `ReadFields` passes "Enabled" as the handled key.
    if (const DataNode* enabled = description.Find("Enabled")) component.SetEnabled(enabled->AsBool());
    _components.emplace_back(&component, &description);
}

void ObjectBuilder::ReadFields() {
    for (const auto& [component, description] : _components) {
        Fields::Of(*component).Read(*description, {&component->Object(), &_inlineAssets}, "Enabled");
    }
    // Names lose their numbers only after the fields are read, so that until then a reference can
    // tell "Wheel#2" from "Wheel".
    DropNumbers(*_root);
    // A separate loop, so that each `Validate` sees the fields of the other components already
    // read.
    for (const auto& entry : _components) BlameOn(*entry.second, [&] { entry.first->Validate(); });
}

SceneObject& ObjectBuilder::Finish() {
    // If this throws, the builder still owns the root and discards it.
    ReadFields();
    return *_root.release();
}

}  // namespace Engine
