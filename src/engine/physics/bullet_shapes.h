#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/shape.h"

namespace Engine {

struct TriangleTree::Data {
    btTriangleMesh Mesh;
    std::optional<btBvhTriangleMeshShape> Tree;
};

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline btTransform PoseOf(const Shape& shape) {
    const glm::mat3& m = shape.Axes;
    const btMatrix3x3 basis(m[0].x, m[1].x, m[2].x, m[0].y, m[1].y, m[2].y, m[0].z, m[1].z, m[2].z);
    return btTransform(basis, ToBullet(shape.Center));
}

/// Calls `use` with a box, sphere or capsule as Bullet's own shape. Those are a few numbers each, so making one on the
/// stack is cheaper than keeping it in step with its collider.
template <class Use>
auto WithConvex(const Shape& shape, Use use) {
    if (shape.Type == Shape::Kind::Box) {
        btBoxShape box(ToBullet(shape.HalfSize));
        box.setMargin(0);  // The default rounds the corners by 4 cm.
        return use(box);
    }
    if (shape.Type == Shape::Kind::Capsule) {
        btCapsuleShape capsule(shape.Radius, 2 * shape.HalfSize.y);
        return use(capsule);
    }
    btSphereShape sphere(shape.Radius);
    return use(sphere);
}

}  // namespace Engine
