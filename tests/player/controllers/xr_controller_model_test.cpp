/*
 * Checks which controller model a hand shows and how its parts mirror the real controller. Init
 * picks the model from the device, provided a headset is attached; after that each step copies the
 * hand's state from the fake headset onto the buttons, stick, trigger and grip of the model.
 */
#include "player/controllers/xr_controller_model.h"

#include "engine/render/mesh_renderer.h"
#include "support/fake_headset.h"
#include "support/world_test.h"

namespace Quorvil {
namespace {

class ControllerModel : public WorldTest {
protected:
    XRControllerModel& RightHand() {
        return Spawn("Extends: Prefabs/Player/ControllerRight").Require<XRControllerModel>();
    }
};

TEST_F(ControllerModel, ShowsTheHeadsetsOwnGenerationOrNoneOnAFlatScreen) {
    XRControllerModel& hand = RightHand();
    const auto shown = [&] { return std::pair(hand.Quest->IsActive(), hand.Quest2->IsActive()); };
    // Before a model is chosen, the line starts at the hand's own object; later it starts inside
    // the model shown.
    EXPECT_EQ(&hand.LineOrigin(), &hand.Object());

    hand.Init(XRDevice::OculusQuest2);
    EXPECT_EQ(shown(), std::pair(false, false));
    EXPECT_FALSE(hand.UsedModel);

    FakeHeadset::AttachStarted();
    // A device without a model of its own falls back to the Quest one.
    hand.Init(XRDevice::Index);
    EXPECT_EQ(shown(), std::pair(true, false));
    hand.Init(XRDevice::OculusQuest2);
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_TRUE(hand.LineOrigin().IsUnder(*hand.Quest2));
}

TEST_F(ControllerModel, PartsFollowTheRealController) {
    FakeHeadset& headset = FakeHeadset::AttachStarted();
    XRControllerModel& hand = RightHand();
    hand.Init(XRDevice::OculusQuest);
    const auto part = [&](const char* name) -> SceneObject& { return *hand.Quest->Find(name); };
    const auto glow = [&](const char* name) {
        // The glow is read from the renderer's property block; the blue channel stands for the
        // whole colour.
        return part(name).Require<MeshRenderer>().Block().GetColor(Properties::EmissionColor).b;
    };
    const float rest = part("LowerButton").Position().y;

    headset.Right() = {.Trigger = 1, .Grip = 0.5f, .Stick = {1, 1}, .PrimaryButton = true, .SecondaryTouch = true};
    Step();
    EXPECT_LT(part("LowerButton").Position().y, rest);
    EXPECT_EQ(part("UpperButton").Position().y, rest);
    // The lower button is pressed and the upper one merely touched: a touch glows more faintly and
    // does not move the button.
    EXPECT_GT(glow("LowerButton"), glow("UpperButton"));
    EXPECT_GT(glow("UpperButton"), 0);
    EXPECT_GT(part("Stick").Up().x, 0.3f);
    EXPECT_GT(part("Stick").Up().z, 0.3f);
    EXPECT_TRUE(IsNear(part("Trigger").LocalEulerAngles(), {22, 0, 0}, 0.01f));
    EXPECT_TRUE(IsNear(part("Grip").LocalEulerAngles(), {0, 0, 7}, 0.01f));

    // The right hand's old state moves to the left one. The right model must let go of its button
    // although the other hand now holds the same one.
    headset.Left() = std::exchange(headset.Right(), {.Trigger = 0.5f});
    Step();
    EXPECT_EQ(part("LowerButton").Position().y, rest);
    EXPECT_EQ(glow("LowerButton"), 0);
    EXPECT_GT(glow("Trigger"), 0);
}

}  // namespace
}  // namespace Quorvil
