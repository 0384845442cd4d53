/*
 * Answers ray, sphere and overlap queries by walking the lists of the `PhysicsWorld`. A query
 * first becomes a sweep or a sphere, whose bounds weed out colliders cheaply; what remains is
 * tested by `Shape`. A ray is a sweep of radius 0, so the ray forms hand over to the sphere forms.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Visits the colliders of some layers whose bounds reach into `region`.
template <class Visit>
void ForColliders(const Bounds& region, LayerMask mask, Triggers triggers, Visit visit) {
    const auto consider = [&](Collider& collider) {
        // The layer is tested first, so that colliders of other layers need not bring their bounds
        // up to date.
        if (mask.Contains(collider.Object().GetLayer()) && Intersect(collider.WorldBounds(), region)) visit(collider);
    };
    const PhysicsWorld& world = World::Get<PhysicsWorld>();
    for (Collider* solid : world.Solids()) consider(*solid);
    if (triggers == Triggers::Skip) return;
    for (const PhysicsWorld::Trigger& trigger : world.AllTriggers()) consider(*trigger.Volume);
}

Sweep SweepOf(const Ray& ray, float radius, float distance) {
    // The cap keeps the end point finite: 0 times infinity in `BoundsOf` would be NaN. A negative
    // distance becomes 0, and so does the length when there is no direction.
    constexpr float Horizon = 1e6f;
    const Vec3 direction = Normalized(ray.Direction);
    return {ray.Origin, direction, direction == Vectors::Zero ? 0 : Clamp(distance, 0.0f, Horizon), radius};
}

Bounds BoundsOf(const Sweep& sweep) {
    const Vec3 end = sweep.Origin + sweep.Direction * sweep.Length;
    // Going 5 along x from 0 with radius 1 gives -1 to 6 in x and -1 to 1 across.
    return {glm::min(sweep.Origin, end) - sweep.Radius, glm::max(sweep.Origin, end) + sweep.Radius};
}

std::optional<RaycastHit> Cast(Collider& collider, const Sweep& sweep) {
    const std::optional<SweepHit> hit = collider.WorldShape().Cast(sweep, collider.WorldBounds());
    if (!hit) return std::nullopt;
    return RaycastHit{&collider, hit->Point, hit->Normal, hit->Distance};
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float distance, LayerMask mask, Triggers triggers) {
    return SphereCast(ray, 0, distance, mask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float distance, LayerMask mask,
                                              Triggers triggers) {
    Sweep sweep = SweepOf(ray, radius, distance);
    std::optional<RaycastHit> nearest;
    // The region stays that of the full sweep, but each nearer hit shortens the sweep for the
    // casts after it.
    ForColliders(BoundsOf(sweep), mask, triggers, [&](Collider& collider) {
        const std::optional<RaycastHit> hit = Cast(collider, sweep);
        // On a tie the collider visited first wins.
        if (!hit || (nearest && hit->Distance >= nearest->Distance)) return;
        nearest = hit;
        sweep.Length = hit->Distance;
    });
    return nearest;
}

std::optional<RaycastHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
    return Raycast({from, to - from}, Distance(from, to), mask, triggers);
}

void Physics::RaycastAll(const Ray& ray, float distance, LayerMask mask, std::vector<RaycastHit>& hits,
                         Triggers triggers) {
    SphereCastAll(ray, 0, distance, mask, hits, triggers);
}

void Physics::SphereCastAll(const Ray& ray, float radius, float distance, LayerMask mask, std::vector<RaycastHit>& hits,
                            Triggers triggers) {
    const Sweep sweep = SweepOf(ray, radius, distance);
    hits.clear();
    ForColliders(BoundsOf(sweep), mask, triggers, [&](Collider& collider) {
        if (const std::optional<RaycastHit> hit = Cast(collider, sweep)) {
            // Goes in behind equal distances, so a new 2 lands between 2 and 5 and ties stay in
            // visiting order.
            hits.insert(std::ranges::upper_bound(hits, hit->Distance, {}, &RaycastHit::Distance), *hit);
        }
    });
}

void Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Ref<Collider>>& found,
                            Triggers triggers) {
    // A shape is a sphere unless told otherwise.
    const Shape sphere{.Center = center, .Radius = radius};
    found.clear();
    ForColliders(sphere.WorldBounds(), mask, triggers, [&](Collider& collider) {
        if (sphere.Overlaps(collider.WorldShape())) found.emplace_back(&collider);
    });
}

}  // namespace Engine
