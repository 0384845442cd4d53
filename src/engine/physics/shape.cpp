/*
 * Works out bounds, overlaps and closest points of shapes in the world. A sphere, capsule or box
 * is treated as a core, which is a point, a segment or the box itself, with a radius around it;
 * this settles tests with a sphere by arithmetic. Other convex pairs and meshes go to Bullet's
 * distance solver. Mesh work is done in the mesh's own space, so the tree need not follow its
 * object.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_shapes.h"

namespace Engine {
namespace {

using Kind = Shape::Kind;

/// Between the shapes' cores, which are a sphere's centre, a capsule's axis and the whole of anything else.
bool Touch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), result);
    // The solver measures without margins, and for round shapes Bullet's margin is the radius: a
    // capsule of radius 0.5 touches a box up to 0.5 from its axis.
    return !apart || result.distance <= a.getMargin() + b.getMargin();
}

/// Visits the triangles of a mesh, in its own space, that lie near `around`, a box in that space.
template <class Visit>
void ForTriangles(const Shape& mesh, const Bounds& around, Visit visit) {
    struct Visitor : btTriangleCallback {
        explicit Visitor(Visit& visit) : Call(visit) {}
        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Else Bullet's default margin would give the triangle thickness in `Touch`.
            triangle.setMargin(0);
            Call(triangle);
        }
        Visit& Call;
    } visitor(visit);
    if (!mesh.Triangles) return;
    mesh.Triangles->Get().Tree->processAllTriangles(&visitor, ToBullet(around.Min), ToBullet(around.Max));
}

Bounds LocalBounds(const TriangleTree& triangles) {
    const btBvhTriangleMeshShape& tree = *triangles.Get().Tree;
    return {FromBullet(tree.getLocalAabbMin()), FromBullet(tree.getLocalAabbMax())};
}

bool MeshOverlaps(const Shape& mesh, Shape convex) {
    // A vector times a matrix multiplies by its transpose, which undoes a rotation.
    convex.Center = (convex.Center - mesh.Center) * mesh.Axes;
    convex.Axes = glm::transpose(mesh.Axes) * convex.Axes;
    return WithConvex(convex, [&](const btConvexShape& shape) {
        bool found = false;
        ForTriangles(mesh, convex.WorldBounds(), [&](const btTriangleShape& triangle) {
            // The callback cannot stop the walk, so after a find the remaining triangles skip the
            // costly test.
            found = found || Touch(triangle, btTransform::getIdentity(), shape, PoseOf(convex));
        });
        return found;
    });
}

Vec3 ClosestOnMesh(const Shape& mesh, Vec3 local) {
    if (!mesh.Triangles) return Vec3(0);
    const btSphereShape point(0);
    const btTransform pose(btMatrix3x3::getIdentity(), ToBullet(local));
    Vec3 best = local;
    float bestDistance = BT_LARGE_FLOAT;
    ForTriangles(mesh, LocalBounds(*mesh.Triangles), [&](const btTriangleShape& triangle) {
        btGjkEpaSolver2::sResults result;
        const bool apart =
            btGjkEpaSolver2::Distance(&triangle, btTransform::getIdentity(), &point, pose, btVector3(1, 0, 0), result);
        const float distance = apart ? result.distance : 0;
        if (distance >= bestDistance) return;
        bestDistance = distance;
        best = apart ? FromBullet(result.witnesses[0]) : local;
    });
    return best;
}

/// From the core of a convex shape to a point, in the shape's own space.
Vec3 BeyondCore(const Shape& shape, Vec3 point) {
    const Vec3 local = (point - shape.Center) * shape.Axes;
    // Zero inside the core. For a box of half size 1 the point (3, 0.5, 0) gives (2, 0, 0); a
    // capsule clamps x and z to 0, its axis.
    return local - glm::clamp(local, -shape.HalfSize, shape.HalfSize);
}

bool SphereOverlaps(const Shape& sphere, const Shape& convex) {
    const Vec3 gap = BeyondCore(convex, sphere.Center);
    const float reach = sphere.Radius + convex.Radius;
    return glm::dot(gap, gap) <= reach * reach;
}

}  // namespace

TriangleTree::TriangleTree(std::span<const Vec3> corners, Vec3 scale) : _data(std::make_unique<Data>()), _scale(scale) {
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        _data->Mesh.addTriangle(ToBullet(corners[i] * scale), ToBullet(corners[i + 1] * scale),
                                ToBullet(corners[i + 2] * scale));
    }
    // The tree points at `Mesh`, so both live in `Data`, which stays at one address and destroys
    // the tree first.
    _data->Tree.emplace(&_data->Mesh, true);
}

TriangleTree::~TriangleTree() = default;

Bounds Shape::WorldBounds() const {
    Vec3 center = Center;
    Vec3 half = HalfSize;
    if (Triangles) {
        const Bounds local = LocalBounds(*Triangles);
        // A mesh need not be centred on its origin, so the middle of its box is turned along with
        // it.
        center += Axes * ((local.Min + local.Max) / 2.0f);
        half = (local.Max - local.Min) / 2.0f;
    }
    // Half sizes 2 and 1 turned by 45 degrees reach 0.71 * 2 + 0.71 * 1, about 2.1, along x.
    const Vec3 reach = glm::abs(Axes[0]) * half.x + glm::abs(Axes[1]) * half.y + glm::abs(Axes[2]) * half.z + Radius;
    return {center - reach, center + reach};
}

bool Shape::Overlaps(const Shape& other) const {
    if (Type == Kind::Mesh) return other.Type != Kind::Mesh && MeshOverlaps(*this, other);
    if (other.Type == Kind::Mesh) return MeshOverlaps(other, *this);
    // Nearly every test of a physics step has a sphere in it, and needs no search.
    if (Type == Kind::Sphere) return SphereOverlaps(*this, other);
    if (other.Type == Kind::Sphere) return SphereOverlaps(other, *this);
    return WithConvex(*this, [&](const btConvexShape& a) {
        return WithConvex(other, [&](const btConvexShape& b) { return Touch(a, PoseOf(*this), b, PoseOf(other)); });
    });
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    if (Type == Kind::Mesh) return Center + Axes * ClosestOnMesh(*this, (point - Center) * Axes);
    const Vec3 gap = BeyondCore(*this, point);
    const float distance = glm::length(gap);
    // The first case also keeps a distance of 0 out of the division. At distance 5 and radius 2
    // the point moves 5 * 0.6 = 3 towards the core and ends on the surface.
    return distance <= Radius ? point : point - Axes * gap * (1 - Radius / distance);
}

}  // namespace Engine
