#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

struct RaycastHit {
    Ref<Engine::Collider> Collider;
    Vec3 Point{0};  ///< On the collider's surface.
    Vec3 Normal{0};
    float Distance = 0;  ///< How far the ray, or the sphere's centre, had come.

    SceneObject& Object() const { return Collider->Object(); }
};

/// Whether a query finds trigger volumes too.
enum class Triggers { Skip, Include };

/// Questions about the colliders that are switched on, as they stand at this moment. Distances may be `Infinity`.
///
/// A ray ignores a collider that it starts inside. A sphere that starts in touch with one hits it at distance 0, so
/// that no shot slips through. The forms that take a list replace its contents; keep the list, and they do not
/// allocate.
class Physics {
public:
    static std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask mask,
                                             Triggers triggers = Triggers::Skip);
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float distance, LayerMask mask,
                                                Triggers triggers = Triggers::Skip);
    static std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers = Triggers::Skip);

    /// One hit for each collider, the nearest first.
    static void RaycastAll(const Ray& ray, float distance, LayerMask mask, std::vector<RaycastHit>& hits,
                           Triggers triggers = Triggers::Skip);
    static void SphereCastAll(const Ray& ray, float radius, float distance, LayerMask mask,
                              std::vector<RaycastHit>& hits, Triggers triggers = Triggers::Skip);

    /// Solid colliders and then triggers, each in the order in which they were switched on.
    static void OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Ref<Collider>>& found,
                              Triggers triggers = Triggers::Skip);
};

}  // namespace Engine
