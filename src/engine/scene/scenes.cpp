/*
 * Static entry points over the world's SceneSwitcher and SceneGraph, which hold the state. New
 * objects and copies start dormant, are posed if a pose is given, and are admitted last, so that
 * their components wake with the pose in place.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/assets.h"
#include "engine/assets/object_copier.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_switcher.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Depth first, parents before children. An inactive object ends the search of its branch, as
// nothing below it can be active.
SceneObject* FindActiveWithTag(const std::vector<SceneObject*>& objects, std::string_view tag) {
    for (SceneObject* object : objects) {
        if (!object->IsActive()) continue;
        if (object->HasTag(tag)) return object;
        if (SceneObject* found = FindActiveWithTag(object->Children(), tag)) return found;
    }
    return nullptr;
}

}  // namespace

void Scenes::Load(std::string name) {
    SceneSwitcher& switcher = World::Get<SceneSwitcher>();
    switcher.Begin(std::move(name), false);
    // Within a frame the load waits for the next Advance. During a switch it waits too, since the
    // switcher is still replacing objects.
    if (!World::IsInFrame() && !switcher.IsSwitching()) switcher.Continue();
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string name) {
    return World::Get<SceneSwitcher>().Begin(std::move(name), true);
}

const std::string& Scenes::ActiveName() {
    return World::Get<SceneSwitcher>().ActiveName();
}

std::vector<std::string> Scenes::AllNames() {
    std::vector<std::string> names = Assets::List("Scenes");
    // "Scenes/Caves/Deep" becomes "Caves/Deep". Without a slash, npos plus one wraps to 0 and
    // nothing is erased.
    for (std::string& name : names) name.erase(0, name.find('/') + 1);
    return names;
}

Signal<>& Scenes::Loaded() {
    return World::Get<SceneSwitcher>().Loaded;
}

SceneObject& Scenes::Create(std::string name, SceneObject* parent) {
    SceneGraph& graph = World::Get<SceneGraph>();
    SceneObject& object = graph.CreateDormant(std::move(name), nullptr);
    graph.Admit(object, parent);
    return object;
}

const std::vector<SceneObject*>& Scenes::Roots() {
    return World::Get<SceneGraph>().Roots();
}

SceneObject* Scenes::FindObject(std::string_view path) {
    return FindNearest(Roots(), path);
}

SceneObject* Scenes::FindWithTag(std::string_view tag) {
    return FindActiveWithTag(Roots(), tag);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = CopyDormant(original);
    World::Get<SceneGraph>().Admit(copy, parent);
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject& copy = CopyDormant(original);
    copy.SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    // Undoes the parent's turn, the conjugate being the inverse of a unit quaternion: under a
    // parent turned 90 degrees about up, a wanted 120 about up becomes a local 30.
    copy.SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    World::Get<SceneGraph>().Admit(copy, parent);
    return copy;
}

Component& Counterpart(const Component& original, const SceneObject& copy) {
    const auto& components = original.Object().Components();
    // Matches by place in the list, so both objects must hold their components in the same order;
    // if the copy has too few, at throws.
    const auto place = std::ranges::find(components, &original, &std::unique_ptr<Component>::get);
    return *copy.Components().at(place - components.begin());
}

}  // namespace Engine
