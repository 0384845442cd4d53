/*
 * Runs one sequence that shows a title, moves a ship and triggers its animator, and compares the
 * scene at chosen moments of scaled time.
 */
#include "engine/motion/timeline.h"

#include "engine/motion/animator.h"
#include "engine/scene/time.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using TimelineTest = WorldTest;

TEST_F(TimelineTest, DirectsASequenceInScaledTime) {
    SceneObject& scene = Spawn(R"(
Timeline:
  PlayOnAwake: true
  Activations: [{Target: Title, From: 1, Until: 2}, {Target: Title, From: 4}]
  Moves:
    - {Target: Ship, Times: [0, 1, 2, 3], Position: [0, [1, 0, 0], [2, 0, 0], [3, 0, 0]], Spline: true}
    - {Target: Ship, Times: [3.9], Position: [[0, 5, 0]]}
  Triggers: [{At: 3, Target: Ship, Name: Land}]
Children:
  Title: {}
  Ship: {Animator: {States: [{Name: Flying}, {Name: Landed, Trigger: Land}]}})");
    const SceneObject& title = *scene.Find("Title");
    const auto& ship = scene.Find("Ship")->Require<Animator>();

    Step();
    EXPECT_FALSE(title.IsActive());
    // The step above already used one frame, so this brings the timeline to exactly 1.25 seconds.
    StepSeconds(1.25f - FrameTime);
    Time::SetScale(0);
    // At a scale of 0 these five seconds don't count, and the ship stays at x = 1.25.
    StepSeconds(5);
    EXPECT_TRUE(title.IsActive());
    EXPECT_TRUE(IsNear(ship.Position(), {1.25f, 0, 0}));
    EXPECT_EQ(ship.CurrentState(), "Flying");

    Time::SetScale(1);
    // At 3.5 seconds the title is between its two spans, and the ship holds the last key of its
    // first move.
    StepSeconds(2.25f);
    EXPECT_FALSE(title.IsActive());
    EXPECT_TRUE(IsNear(ship.Position(), {3, 0, 0}));
    EXPECT_EQ(ship.CurrentState(), "Landed");

    StepSeconds(1);
    // The second span has no end, so the title stays on after the timeline has finished at 4.5
    // seconds.
    EXPECT_TRUE(title.IsActive());
    EXPECT_TRUE(IsNear(ship.Position(), {0, 5, 0}));
    EXPECT_FALSE(scene.Require<Timeline>().IsPlaying());
}

}  // namespace
}  // namespace Engine
