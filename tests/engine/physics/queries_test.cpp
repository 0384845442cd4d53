/*
 * Checks what rays, sphere casts, line casts and overlaps report about colliders of known pose and
 * size. Place makes an object with one collider and returns the collider, which the cases then
 * shape and move. Expected distances follow from the geometry, as the ray Ahead starts at the
 * origin and runs along z. No case steps the world, so the queries must work on the colliders as
 * they stand at the call.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh.h"
#include "support/world_test.h"

namespace Engine {
namespace {

constexpr LayerMask All = LayerMask::Everything();
constexpr float Millimetres = 0.002f;
const Ray Ahead{{0, 0, 0}, {0, 0, 1}};

class Queries : public WorldTest {
protected:
    template <class T>
    static T& Place(Vec3 position, float scale = 1) {
        SceneObject& object = Scenes::Create("Target");
        object.SetPosition(position);
        object.SetLocalScale(Vec3(scale));
        return object.Add<T>();
    }
};

TEST_F(Queries, FindTheSurfaceOfEveryShapeAtItsPoseAndScale) {
    // Each has its near side at z = 4.9.
    auto& box = Place<BoxCollider>({0, 0, 5}, 0.2f);
    box.SetSize({1, 2, 3});
    box.Object().SetRotation(Euler(0, 90, 0));
    auto& sphere = Place<SphereCollider>({0, -0.2f, 5}, 0.2f);
    // The centre is scaled too: 1 * 0.2 lifts the sphere from y = -0.2 back onto the ray.
    sphere.SetCenter({0, 1, 0});
    auto& capsule = Place<CapsuleCollider>({0, 0, 5.3f}, 0.2f);
    // Once the capsule lies along z, half its height, 4 * 0.2 / 2 = 0.4, reaches from 5.3 back to
    // 4.9.
    capsule.SetHeight(4);
    capsule.Object().SetRotation(Euler(90, 0, 0));
    auto& mesh = Place<MeshCollider>({0, 0, 5}, 0.2f);
    mesh.SetTriangles({{-1, 0.5f, -1}, {1, 0.5f, -1}, {0, 0.5f, 1}});
    mesh.Object().SetRotation(Euler(-90, 0, 0));

    const std::array<Collider*, 4> colliders{&box, &sphere, &capsule, &mesh};
    const Vec3 surface(0, 0, 4.9f);
    std::vector<Ref<Collider>> found;
    for (Collider* collider : colliders) {
        SCOPED_TRACE(TypeName(typeid(*collider)));
        // The four surfaces coincide, so the others are switched off to leave one possible answer.
        for (Collider* other : colliders) other->SetEnabled(other == collider);
        for (const float radius : {0.0f, 0.1f}) {
            const auto hit = Physics::SphereCast(Ahead, radius, Infinity, All);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->Collider.Get(), collider);
            EXPECT_NEAR(hit->Distance, 4.9f - radius, Millimetres);
            EXPECT_LT(Distance(hit->Point, surface), Millimetres);
            EXPECT_LT(Angle(hit->Normal, -Vectors::Forward), 2);
            EXPECT_FALSE(Physics::SphereCast(Ahead, radius, 4.89f - radius, All));
        }
        // At y = 0.21 the line passes 0.01 above the box and the mesh, which reach up to 0.2.
        EXPECT_FALSE(Physics::Linecast({0, 0.21f, 0}, {0, 0.21f, 9}, All));
        EXPECT_LT(Distance(collider->ClosestPoint({0, 0, 4}), surface), Millimetres);
        // The surface is 0.9 from (0, 0, 4), so 0.91 reaches it and 0.89 does not. Both calls
        // share one vector, so the second has to empty it.
        Physics::OverlapSphere({0, 0, 4}, 0.91f, All, found);
        EXPECT_EQ(found.size(), 1U);
        Physics::OverlapSphere({0, 0, 4}, 0.89f, All, found);
        EXPECT_TRUE(found.empty());
    }
}

TEST_F(Queries, SlantingRaysHitWideGroundExactly) {
    // The top is at y = 0. At a pitch of 6 degrees a ray from 1.7 up lands about 16.2 away, still
    // within the 20 on each side.
    Place<BoxCollider>({0, -0.05f, 0}).SetSize({40, 0.1f, 40});
    for (float yaw = 0; yaw < 360; yaw += 37) {
        for (const float pitch : {6.0f, 30.0f, 90.0f}) {
            const Ray ray{{0.3f, 1.7f, -1}, Euler(pitch, yaw, 0) * Vectors::Forward};
            const auto hit = Physics::Raycast(ray, Infinity, All);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->Point.y, 0, Millimetres);
            EXPECT_LT(Angle(hit->Normal, Vectors::Up), 1) << yaw << " " << pitch;
        }
    }
}

TEST_F(Queries, AMeshColliderTakesAModelsTriangles) {
    MeshData wall;
    wall.AddQuad({{-1, -1, 2}}, {{-1, 1, 2}}, {{1, 1, 2}}, {{1, -1, 2}});
    Mesh mesh(std::move(wall));
    auto& collider = Place<MeshCollider>({0, 0, 1});
    EXPECT_FALSE(Physics::Raycast(Ahead, 100, All));
    collider.SetMesh(&mesh);
    EXPECT_NEAR(Physics::Raycast(Ahead, 100, All).value().Distance, 3, Millimetres);
    // The scale acts on the vertices, not on the object's position: 1 + 2 * 2 = 5, where it was 1
    // + 2 = 3.
    collider.Object().SetLocalScale(Vec3(2));
    EXPECT_NEAR(Physics::Raycast(Ahead, 100, All).value().Distance, 5, Millimetres);
}

TEST_F(Queries, GiveTheNearestFirstAndHeedLayersAndTriggers) {
    auto& far = Place<BoxCollider>({0, 0, 9});
    auto& near = Place<BoxCollider>({0, 0, 3});
    auto& trigger = Place<SphereCollider>({0, 0, 1});
    auto& middle = Place<BoxCollider>({0, 0, 6});
    trigger.SetTrigger(true);
    middle.Object().SetLayer({3});

    EXPECT_EQ(Physics::Raycast(Ahead, 100, All)->Collider.Get(), &near);
    EXPECT_EQ(Physics::Raycast(Ahead, 100, {1 << 3})->Collider.Get(), &middle);
    EXPECT_EQ(Physics::Raycast(Ahead, 100, All, Triggers::Include)->Collider.Get(), &trigger);

    // Seven old entries go in and three hits must come out, so the call has to replace the
    // content. The trigger is left out, as no argument asks for it.
    std::vector<RaycastHit> hits(7);
    Physics::RaycastAll(Ahead, 100, All, hits);
    std::vector<Collider*> order;
    for (const RaycastHit& hit : hits) order.push_back(hit.Collider);
    EXPECT_EQ(order, (std::vector<Collider*>{&near, &middle, &far}));
}

TEST_F(Queries, SeeChangesMadeEarlierInTheFrame) {
    auto& box = Place<BoxCollider>({5, 0, 3});
    SceneObject& parent = Scenes::Create("Parent");
    box.Object().SetParent(&parent);
    EXPECT_FALSE(Physics::Raycast(Ahead, 100, All));
    parent.SetPosition({-5, 0, 0});
    EXPECT_TRUE(Physics::Raycast(Ahead, 100, All));
    box.SetCenter({0, 2, 0});
    EXPECT_FALSE(Physics::Raycast(Ahead, 100, All));
    box.Object().SetLocalScale({1, 0.1f, 1});
    // The centre at 2 * 0.1 = 0.2 and the half height of 5 * 0.1 / 2 = 0.25 span y from -0.05 to
    // 0.45, so the ray at y = 0 hits again.
    box.SetSize({1, 5, 1});
    EXPECT_TRUE(Physics::Raycast(Ahead, 100, All));
    parent.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Ahead, 100, All));
}

TEST_F(Queries, FromInsideARayMissesAndASphereHitsAtOnce) {
    Place<BoxCollider>({0, 0, 0.2f});
    EXPECT_FALSE(Physics::Raycast(Ahead, 100, All));
    // The second ray has no direction, and must still report the overlap.
    for (const Ray& ray : {Ahead, Ray{{0, 0, 0}, {0, 0, 0}}}) {
        const auto hit = Physics::SphereCast(ray, 0.1f, 1, All);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Distance, 0);
    }
}

}  // namespace
}  // namespace Engine
