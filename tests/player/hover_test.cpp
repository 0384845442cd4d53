/*
 * Checks that a hovering object leaves its spawn point for a circle around (0, 1) and keeps its
 * own depth.
 */
#include "core/prelude.h"
#include "support/world_test.h"

namespace Quorvil {
namespace {

using Hovering = WorldTest;

TEST_F(Hovering, SettlesIntoATurnEveryPiSecondsAtItsOwnDepth) {
    const SceneObject& object = Spawn("{Position: [9, 9, 3], Hover: {}}");
    StepSeconds(10);
    const Vec3 start = object.Position();
    // Half a turn: the two positions lie opposite each other, so their midpoint is the centre.
    StepSeconds(Pi / 2);
    EXPECT_GT(Distance(start, object.Position()), 0.5f);
    EXPECT_TRUE(IsNear((start + object.Position()) / 2.0f, {0, 1, 3}, 0.02f));
}

}  // namespace
}  // namespace Quorvil
