/*
 * Finds where a ray or a moving sphere first meets a shape. The sweep is clipped to the shape's
 * widened bounds, a start in touch is settled next, and Bullet then casts along what remains,
 * after which the distance is mapped back to the full sweep. A ray against a box skips all this,
 * since clipping it to the box itself gives the hit.
 */
#include "engine/physics/bullet_shapes.h"
#include "engine/physics/shape.h"

namespace Engine {
namespace {

/// Room around a shape's bounds, so that a clipped sweep starts and ends clear of the surface.
constexpr float ClipMargin = 0.02f;

struct Stretch {
    float From;
    float To;
    // The axis whose slab was entered last; it means something just when `From` is above 0.
    int EntryAxis = 0;
};

/// The part of a sweep's line that passes within `margin` of a box.
std::optional<Stretch> Clip(const Sweep& sweep, const Bounds& bounds, float margin) {
    Stretch stretch{0, sweep.Length};
    for (int axis = 0; axis < 3; ++axis) {
        const float low = bounds.Min[axis] - margin - sweep.Origin[axis];
        const float high = bounds.Max[axis] + margin - sweep.Origin[axis];
        const float pace = sweep.Direction[axis];
        // A line parallel to the slab lies wholly within it or misses; dividing would give
        // infinity or NaN.
        if (pace == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        // Starting at -5 towards a box from -1 to 1 at pace 1 enters at 4 and leaves at 6. Over
        // the axes, the latest entry and the earliest exit count.
        if (const float entry = (pace > 0 ? low : high) / pace; entry > stretch.From) {
            stretch.From = entry;
            stretch.EntryAxis = axis;
        }
        stretch.To = std::min(stretch.To, (pace > 0 ? high : low) / pace);
        if (stretch.From > stretch.To) return std::nullopt;
    }
    return stretch;
}

/// Bullet closes in on a box step by step, and on one as wide as a floor stops up to a centimetre short.
std::optional<SweepHit> RayAgainstBox(const Shape& box, const Sweep& ray) {
    const Sweep local{(ray.Origin - box.Center) * box.Axes, ray.Direction * box.Axes, ray.Length};
    const std::optional<Stretch> inside = Clip(local, {-box.HalfSize, box.HalfSize}, 0);
    // `From` is still 0 when the ray starts in or on the box, which counts as a miss.
    if (!inside || inside->From == 0) return std::nullopt;
    const int axis = inside->EntryAxis;
    // The face entered looks against the ray: for a ray along +x its normal is -x.
    return SweepHit{ray.Origin + ray.Direction * inside->From, box.Axes[axis] * -glm::sign(local.Direction[axis]),
                    inside->From};
}

std::optional<SweepHit> CastAgainst(btCollisionShape& target, const btTransform& pose, const Sweep& sweep,
                                    Stretch stretch) {
    const btTransform from(btMatrix3x3::getIdentity(), ToBullet(sweep.Origin + sweep.Direction * stretch.From));
    const btTransform to(btMatrix3x3::getIdentity(), ToBullet(sweep.Origin + sweep.Direction * stretch.To));
    btCollisionObject object;
    object.setCollisionShape(&target);
    object.setWorldTransform(pose);

    const auto hitOf = [&](const auto& result) -> std::optional<SweepHit> {
        if (!result.hasHit()) return std::nullopt;
        // Bullet's fraction covers just the stretch: a quarter of the way from 10 to 14 is
        // distance 11.
        return SweepHit{FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld.normalized()),
                        glm::mix(stretch.From, stretch.To, result.m_closestHitFraction)};
    };
    if (sweep.Radius == 0) {
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::rayTestSingle(from, to, &object, &target, pose, result);
        return hitOf(result);
    }
    const btSphereShape sphere(sweep.Radius);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &object, &target, pose, result, 0);
    return hitOf(result);
}

}  // namespace

std::optional<SweepHit> Shape::Cast(const Sweep& sweep, const Bounds& bounds) const {
    if (Type == Kind::Box && sweep.Radius == 0) return RayAgainstBox(*this, sweep);

    // Bullet works in fractions of the way, which are only exact enough for a short one.
    const std::optional<Stretch> stretch = Clip(sweep, bounds, sweep.Radius + ClipMargin);
    if (!stretch) return std::nullopt;

    // A start outside the widened bounds cannot touch the shape, so the overlap test is spared.
    if (stretch->From == 0 && Overlaps({.Center = sweep.Origin, .Radius = sweep.Radius})) {
        if (sweep.Radius == 0) return std::nullopt;
        return SweepHit{ClosestPoint(sweep.Origin), -sweep.Direction, 0};
    }
    // Without length a sweep could have hit only by starting in touch, and equal ends give Bullet
    // no direction.
    if (stretch->From == stretch->To) return std::nullopt;
    if (Type != Kind::Mesh) {
        return WithConvex(*this,
                          [&](btConvexShape& shape) { return CastAgainst(shape, PoseOf(*this), sweep, *stretch); });
    }
    return Triangles ? CastAgainst(*Triangles->Get().Tree, PoseOf(*this), sweep, *stretch) : std::nullopt;
}

}  // namespace Engine
