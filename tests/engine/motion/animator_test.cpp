/*
 * Plays clips and state machines described in data and checks poses, events and faults. Tracks add
 * their values to the pose in which a part was spawned, so the expected numbers are rest pose plus
 * clip. Poses and events are worked out from the same clock, so speed and offset must shift both.
 * Faults within the data throw at spawning, while a part that isn't in the scene is logged.
 */
#include "engine/motion/animator.h"

#include "engine/assets/data_node.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using AnimatorTest = WorldTest;

constexpr std::string_view Walker = R"(
Animator:
  Clip:
    Length: 2
    Loop: true
    Tracks:
      - {Targets: [Left, Right], Phases: [0, 0.5], Rotation: [[30, 0, 0], [-30, 0, 0]]}
      - {Target: Body, Repeat: 2, Position: [0, [0, 0.1, 0]]}
      - {Target: Rotor, Spin: [0, 90, 0]}
      - {Target: Lamp, Times: [0, 0.25], Active: [1, 0]}
    Events: [{At: 0, Name: Left}, {At: 1, Name: Right}]
Children:
  Body: {Position: [0, 1, 0], Children: {Left: {}, Right: {}, Rotor: {Rotation: [0, 45, 0]}, Lamp: {}}}
)";

// Euler angles are read from 0 to 360, so this turns 330 back into -30.
float Pitch(const SceneObject& model, std::string_view part) {
    return DeltaAngle(0, model.Find(part)->LocalEulerAngles().x);
}

TEST_F(AnimatorTest, TracksMovePartsFromTheirRestPose) {
    const SceneObject& walker = Spawn(Walker);
    StepSeconds(0.5f);
    // The track repeats twice in the clip of 2 seconds, so at 0.5 it is at its second key, 0.1
    // above the rest height of 1.
    EXPECT_TRUE(IsNear(walker.Find("Body")->LocalPosition(), {0, 1.1f, 0}));
    EXPECT_FALSE(walker.Find("Lamp")->IsActive());

    StepSeconds(2.5f);
    // At 3 seconds the clip is halfway through its second round: Left is at its second key, and
    // Right, half a round apart, is at its first. The spin doesn't start over with the clip, so it
    // has turned 3 * 90 degrees.
    EXPECT_NEAR(Pitch(walker, "Left"), -30, 0.01f);
    EXPECT_NEAR(Pitch(walker, "Right"), 30, 0.01f);
    EXPECT_NEAR(walker.Find("Rotor")->LocalEulerAngles().y, 45 + 270, 0.01f);
}

TEST_F(AnimatorTest, SpeedAndOffsetShiftPoseAndEventsAlike) {
    const struct {
        float speed, offset, pitch;
        // An offset of 0.25 is a quarter of the clip, so Right at 1 second comes before Left and
        // the pitch ends midway, at 0. At speed 0 the offset still sets the pose, but no event is
        // passed.
        std::string_view events;
    } cases[] = {{1, 0, 30, "LR"}, {2, 0, 30, "LRLR"}, {1, 0.25f, 0, "RL"}, {0, 0.5f, -30, ""}};
    for (const auto& c : cases) {
        auto& animator = Spawn(Walker).Require<Animator>();
        std::string events;
        animator.EventRaised.Subscribe(&animator, [&](std::string_view name) { events += name.front(); });
        animator.Speed = c.speed;
        animator.SetFloat("Offset", c.offset);
        // A sixteenth is exact in binary, so 32 steps make precisely 2 seconds. The start of the
        // next round is reached, but its event is not yet raised.
        Step(32, 1.0f / 16);
        animator.SetEnabled(false);
        Step(9);
        EXPECT_EQ(events, c.events);
        EXPECT_NEAR(Pitch(animator.Object(), "Left"), c.pitch, 0.01f);
    }
}

TEST_F(AnimatorTest, TriggersStartStatesThatHoldOrPassOn) {
    auto& gate = Spawn(R"(
Animator:
  States:
    - {Name: Idle}
    - {Name: Closing, Trigger: Close, Clip: {Tracks: [{Target: Door, Position: [0, [0, 1, 0]]}]}}
    - Name: Opening
      Trigger: Open
      Next: Idle
      Clip: {Tracks: [{Target: Door, Position: [[0, 1, 0], 0]}], Events: [{At: 1, Name: Opened}]}
Children: {Door: {Position: [2, 0, 0]}})")
                     .Require<Animator>();
    int opened = 0;
    gate.EventRaised.Subscribe(&gate, [&] { ++opened; });

    // Closing names no next state, so it keeps its last pose. Opening goes on to Idle, and its
    // event must be heard once before that.
    gate.SetTrigger("Close");
    StepSeconds(3);
    EXPECT_TRUE(IsNear(gate.Object().Child(0).Position(), {2, 1, 0}));
    gate.SetTrigger("Open");
    StepSeconds(3);
    EXPECT_TRUE(IsNear(gate.Object().Child(0).Position(), {2, 0, 0}));
    EXPECT_EQ(gate.CurrentState(), "Idle");
    EXPECT_EQ(opened, 1);
}

TEST_F(AnimatorTest, BadDataIsReported) {
    // In order: two times for one value, times that run backwards, two targets with one phase, an
    // event after the clip's end, and a next state that doesn't exist.
    for (const char* animator : {
             "{Clip: {Tracks: [{Target: A, Times: [0, 1], Position: [0]}]}}",
             "{Clip: {Tracks: [{Target: A, Times: [1, 0], Position: [0, 1]}]}}",
             "{Clip: {Loop: true, Tracks: [{Targets: [A, B], Phases: [0]}]}}",
             "{Clip: {Events: [{At: 2, Name: Late}]}}",
             "{States: [{Name: A, Next: B}]}",
         }) {
        EXPECT_THROW(Spawn(fmt::format("Animator: {}", animator)), DataError) << animator;
    }
    Spawn("Animator: {Clip: {Tracks: [{Target: Tail, Spin: 1}]}}");
    // The missing part is met in both frames but may be logged just once.
    Step(2);
    EXPECT_EQ(CountLogged("Tail"), 1);
    EXPECT_TRUE(TakeError("Tail"));
}

}  // namespace
}  // namespace Engine
