/*
 * Moves objects between an idle and a handed-out list, so that spawning reuses copies before it
 * makes new ones. Initialize has to come first, as growing and parking both use the root.
 */
#include "match/developer/pool.h"

#include "engine/scene/scenes.h"

namespace Quorvil::QuickPool {

void Pool::Initialize(SceneObject& root) {
    _root = &root;
    while (TotalCount() < size) Grow();
}

void Pool::Grow() {
    Park(Instantiate(*prefab, _root->Position(), _root->Rotation()));
}

void Pool::Park(SceneObject& object) {
    object.SetParent(_root);
    if (mode == DespawnMode::Deactivate) {
        object.SetActive(false);
    } else {
        // The object stays active in this mode and is only moved away.
        object.SetPosition(despawnPos);
    }
    _despawned.emplace_back(&object);
}

SceneObject* Pool::Spawn(Vec3 position, Quat rotation) {
    if (Empty() && !AllowGrowth) return nullptr;
    if (Empty()) Grow();

    // Parking appends at the back, so the object idle for longest is reused first.
    SceneObject& object = *_despawned.front();
    _despawned.erase(_despawned.begin());
    _spawned.emplace_back(&object);
    if (mode == DespawnMode::Deactivate) object.SetActive(true);
    object.SetParent(nullptr);
    object.SetPose(position, rotation);
    return &object;
}

void Pool::Despawn(SceneObject& target) {
    // A second despawn of the same object finds nothing to erase, so it is not parked twice.
    if (std::erase_if(_spawned, [&](const SceneObject* each) { return each == &target; }) > 0) Park(target);
}

void Pool::DespawnAll() {
    for (SceneObject* object : std::exchange(_spawned, {})) {
        if (object) Park(*object);
    }
}

void Pool::ClearAndDestroy() {
    for (SceneObject* object : std::exchange(_despawned, {})) {
        if (object) object->Destroy();
    }
}

}  // namespace Quorvil::QuickPool
