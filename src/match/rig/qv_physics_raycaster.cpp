/*
 * Casts a pointer's ray, or a sphere along it, against colliders and appends the hits as event
 * results. The event camera supplies both the range and part of the layer mask, so without one
 * nothing is appended. Both casts fill the shared `_hits`, which AppendHits reads straight
 * afterwards.
 */
#include "match/rig/qv_physics_raycaster.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"

namespace Quorvil {

REGISTER_TYPE(QVPhysicsRaycaster);

void QVPhysicsRaycaster::Describe(Fields& fields) {
    fields.Optional("EventMask", EventMask);
    fields.Optional("SortOrder", sortOrder);
}

float QVPhysicsRaycaster::Depth() const {
    return EventCamera()->Depth;
}

LayerMask QVPhysicsRaycaster::FinalEventMask() const {
    // A layer must be in both masks to be hit, so pointers pass through whatever the camera does
    // not draw.
    return EventCamera()->CullingMask & EventMask;
}

float QVPhysicsRaycaster::Reach() const {
    return EventCamera()->Far - EventCamera()->Near;
}

void QVPhysicsRaycaster::Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) {
    // Reach and FinalEventMask dereference the camera, so the check has to come before them.
    if (!EventCamera()) return;
    Physics::RaycastAll(event.WorldRay, Reach(), FinalEventMask(), _hits);
    AppendHits(results);
}

void QVPhysicsRaycaster::Spherecast(const PointerEvent& event, std::vector<RaycastResult>& results, float radius) {
    if (!EventCamera()) return;
    Physics::SphereCastAll(event.WorldRay, radius, Reach(), FinalEventMask(), _hits);
    AppendHits(results);
}

void QVPhysicsRaycaster::AppendHits(std::vector<RaycastResult>& results) {
    for (const RaycastHit& hit : _hits) {
        results.push_back({.Object = &hit.Object(),
                           .Source = this,
                           .Distance = hit.Distance,
                           .WorldPosition = _hits.front().Point,
                           .WorldNormal = _hits.front().Normal,
                           .SortingOrder = sortOrder});
    }
}

}  // namespace Quorvil
