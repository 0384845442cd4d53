/*
 * Enters cuts in the navigation world's list and raises its count of changes whenever one is
 * added, removed or switched. A ground graph compares that count with the last it saw before it
 * reads the volumes again.
 */
#include "engine/navigation/nav_cut.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_bake.h"
#include "engine/navigation/navigation_world.h"
#include "engine/scene/world.h"

namespace Engine {

REGISTER_TYPE(NavCut);

void NavCut::Describe(Fields& fields) {
    fields.Optional("Center", _center);
    fields.Required("Size", _size);
}

CutVolume NavCut::Volume() const {
    const SceneObject& object = Object();
    // Flattening the right axis keeps the box upright however the object is tilted.
    return {object.TransformPoint(_center), Normalized(Flat(object.Right())), glm::abs(_size * object.Scale()) / 2.0f};
}

void NavCut::Awake() {
    std::vector<NavCut*>& cuts = World::Get<NavigationWorld>().Cuts;
    cuts.push_back(this);
    // The surplus cut stays in the list, and gets a bit once an earlier one is destroyed.
    if (cuts.size() > MaxCuts) Log::Error("{}: a scene can have only {} cuts", DebugName(), MaxCuts);
    NoteChange();
}

void NavCut::OnDestroy() {
    std::erase(World::Get<NavigationWorld>().Cuts, this);
    NoteChange();
}

void NavCut::NoteChange() {
    ++World::Get<NavigationWorld>().CutChanges;
}

}  // namespace Engine
