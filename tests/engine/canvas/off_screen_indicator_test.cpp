/*
 * Moves one target around a camera and checks the arrow that the indicator keeps for it: which way
 * it points, that it stays within the view, and that it goes once the target is visible or
 * destroyed.
 */
#include "engine/canvas/off_screen_indicator.h"

#include "engine/render/camera.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using OffScreen = WorldTest;

TEST_F(OffScreen, AnArrowInViewShowsTheWayToTurn) {
    auto& camera = Spawn("{Tag: MainCamera, Rotation: [0, 90, 0], Camera: {}}").Require<Camera>();
    auto& indicator = Spawn("Extends: Prefabs/Widgets/OffScreenIndicator").Require<OffScreenIndicator>();
    SceneObject& target = Scenes::Create("Target");
    indicator.AddTarget(target, 1);
    // Adding a target again must not make a second arrow.
    indicator.AddTarget(target, 0);
    Step();
    ASSERT_EQ(indicator.Object().Children().size(), 1u);
    auto& arrow = indicator.Object().Child(0).Require<Image>();

    // The camera looks along +X, so +Z is to its left and -Z to its right. The second target is
    // behind and a little to the right, so the arrow points right.
    const std::pair<Vec3, Vec3> targetsAndWays[] = {
        {{1, 0, 5}, {0, 0, 1}}, {{-5, 0, -1}, {0, 0, -1}}, {{1, -5, 0}, {0, -1, 0}}};
    for (const auto& [place, way] : targetsAndWays) {
        target.SetPosition(place);
        Step();
        EXPECT_TRUE(arrow.IsEnabled());
        EXPECT_TRUE(IsNear(arrow.Object().Right(), way));
        EXPECT_GT(glm::dot(arrow.Position(), way), 0.5f);
        EXPECT_TRUE((Rect{Vec2(0), Vec2(1)}.Contains(camera.WorldToViewportPoint(arrow.Position()))));
    }

    target.SetPosition({5, 1, 1});
    Step();
    EXPECT_FALSE(arrow.IsEnabled());
    target.Destroy();
    Step(2);
    EXPECT_TRUE(indicator.Object().Children().empty());
}

}  // namespace
}  // namespace Engine
