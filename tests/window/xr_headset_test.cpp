/*
 * Runs the engine's headset support against a simulated headset whose state the tests set by hand.
 * A test calls Wear, or Plug where the connection itself is in question, changes fields of the
 * returned headset, and lets Frames step the world and draw, after which the new state shows in
 * the XR and OVRInput calls, in the scene or in the eye images. Every simulated headset also
 * collects complaints about wrong use, and the fixture demands that there are none.
 */
#include <gmock/gmock.h>

#include "engine/platform/display.h"
#include "engine/render/graphics_device.h"
#include "engine/xr/open_xr.h"
#include "engine/xr/ovr_input.h"
#include "engine/xr/xr.h"
#include "support/world_test.h"
#include "xr_runtime/test_headset.h"

namespace Engine {
namespace {

using testing::IsEmpty;
using XrRuntime::EyeImage;
using XrRuntime::TestHardware;

/// The rig stands away from the origin and looks along +X, so its right is -Z.
constexpr const char* Scene = R"(
Children:
  Rig:
    Position: [10, 0, 0]
    Rotation: [0, 90, 0]
    Children:
      Head: {Tag: MainCamera, Camera: {Background: "#406080"}, PoseTracker: {Source: Head}}
      Hand: {PoseTracker: {Source: RightHand}}
      Palm: {PoseTracker: {Source: LeftGrip}}
  Marker:
    Position: [11, 1.85, -0.3]
    MeshRenderer: {Mesh: {Parts: [{Sphere: 0.05, Color: "#ff0000", Glow: 1}]}}
)";

/// The middle of the red pixels, as fractions of the image from its top left.
Vec2 FindMarker(const EyeImage& image) {
    // The third part counts the red pixels, so dividing by it gives their mean. The background has
    // more blue than red and is left out. With no red pixel at all the result is not a number, and
    // the comparisons with it fail.
    Vec3 sum(0);
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            if (image.At(x, y).r > image.At(x, y).b) sum += Vec3(x + 0.5f, y + 0.5f, 1);
        }
    }
    return Vec2(sum) / sum.z / Vec2(image.Width, image.Height);
}

class OpenXrHeadset : public WorldTest {
protected:
    ~OpenXrHeadset() override {
        // The world ends before the check, so that complaints raised by its end are counted too.
        EndWorld();
        if (_headset) {
            EXPECT_THAT(_headset->Complaints(), IsEmpty());
        }
    }

    // Starts a new world with a new headset, without connecting to it. The old headset's
    // complaints are checked after the restart and before emplace destroys it, and references to
    // it are dead from then on.
    XrRuntime::TestHeadset& Plug(TestHardware hardware = {}) {
        Restart();
        if (_headset) {
            EXPECT_THAT(_headset->Complaints(), IsEmpty());
        }
        XR::Attach(MakeOpenXrHeadset(*_display, _graphics));
        LoadScene("Room", Scene);
        return _headset.emplace(hardware);
    }

    // Goes on from Plug to a running session. Two frames must be enough for it to gain the input
    // focus.
    XrRuntime::TestHeadset& Wear(TestHardware hardware = {}) {
        XrRuntime::TestHeadset& headset = Plug(hardware);
        EXPECT_TRUE(XR::Connect() && XR::Start());
        Frames(2);
        EXPECT_TRUE(XR::HasInputFocus());
        return headset;
    }

    void Frames(int count = 1, float seconds = FrameTime) {
        for (int i = 0; i < count; ++i) {
            Step(1, seconds);
            XR::DrawFrame();
        }
    }

    std::unique_ptr<Display> _display = Display::Open({.FullScreen = false, .Width = 320, .Height = 180});
    GraphicsDevice _graphics;
    // Declared last and so destroyed first, while the graphics device and the window still exist.
    std::optional<XrRuntime::TestHeadset> _headset;
};

TEST_F(OpenXrHeadset, NoRuntimeIsQuietlyNoHeadset) {
    // The OpenXR loader takes the runtime's description from this path, where there is none.
    setenv("XR_RUNTIME_JSON", "/nowhere/runtime.json", 1);
    XR::Attach(MakeOpenXrHeadset(*_display, _graphics));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(XR::Connect());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    unsetenv("XR_RUNTIME_JSON");
}

TEST_F(OpenXrHeadset, AMissingHeadsetOrARefusedSessionLeavesItInactive) {
    Plug({.IsPluggedIn = false});
    EXPECT_FALSE(XR::Connect());

    Plug({.RefusesSessions = true});
    // The headset is there, so connecting works. Only the session is refused, and that must also
    // undo the connection.
    EXPECT_TRUE(XR::Connect());
    EXPECT_FALSE(XR::Start());
    EXPECT_FALSE(XR::IsConnected());
    // Stepping and drawing must still be possible without a session.
    Frames();
}

TEST_F(OpenXrHeadset, EachEyeSeesTheWorldFromItsOwnPlaceOnAnyHardware) {
    const TestHardware kinds[] = {
        {},
        {.HasFloorSpace = false,
         .HasSrgbFormat = false,
         .HasOptionalExtensions = false,
         .EyeWidth = 201,
         .ImageCount = 1},
    };
    for (const TestHardware& hardware : kinds) {
        auto& headset = Wear(hardware);
        EXPECT_EQ(headset.FramesDrawn, 0);
        // The two frames of Wear drew nothing, as none was asked for. Of the next six just four
        // are wanted, and no more may be drawn.
        headset.FramesToDraw = 4;
        Frames(6);
        ASSERT_EQ(headset.FramesDrawn, 4);

        // The marker is 1 m ahead, 0.3 m to the right and 0.2 m up.
        const float down = (std::tan(0.82f) - 0.2f) / (std::tan(0.82f) + std::tan(0.89f));
        const float width = std::tan(0.91f) + std::tan(0.77f);
        // The eyes sit 0.032 m to either side of the head, so the marker is 0.3 + 0.032 to the
        // right of the left eye and 0.3 - 0.032 of the right. The fields of view are lopsided,
        // hence the two tangents: the left eye has it at (1.286 + 0.332) / 2.256 = 0.717 of the
        // width, the right at (0.970 + 0.268) / 2.256 = 0.549.
        const float across[] = {(std::tan(0.91f) + 0.332f) / width, (std::tan(0.77f) + 0.268f) / width};
        for (int eye : {0, 1}) {
            const EyeImage& image = headset.Eyes[eye];
            EXPECT_EQ(image.Width, hardware.EyeWidth);
            EXPECT_NEAR(FindMarker(image).x, across[eye], 0.004f);
            EXPECT_NEAR(FindMarker(image).y, down, 0.004f);
            EXPECT_TRUE(IsNear(Vec3(image.At(0, 0)), {0x40, 0x60, 0x80}, 3));
        }
    }
}

TEST_F(OpenXrHeadset, PosesArriveInTheRigsSpaceAndHoldWhileTrackingIsLost) {
    auto& headset = Wear();
    headset.Head = {{0.1f, 1.5f, 0.2f}, Euler(20, 30, 10)};
    headset.Right.Aim = {{0.3f, 1, 0.5f}, Euler(0, -90, 0)};
    const auto check = [&] {
        // The rig's turn by 90 degrees takes its +Z to the world's +X and its +X to -Z: {0.1, 1.5,
        // 0.2} becomes {10 + 0.2, 1.5, -0.1}, and the yaw 30 + 90 = 120. The hand's yaw of -90
        // cancels the rig's.
        EXPECT_TRUE(IsNear(Scenes::FindObject("Head")->Position(), {10.2f, 1.5f, -0.1f}));
        EXPECT_TRUE(IsNear(Scenes::FindObject("Head")->EulerAngles(), {20, 120, 10}, 0.01f));
        EXPECT_TRUE(IsNear(Scenes::FindObject("Hand")->Position(), {10.5f, 1, -0.3f}));
        EXPECT_TRUE(IsNear(Scenes::FindObject("Hand")->Forward(), Vectors::Forward));
        EXPECT_TRUE(IsNear(Scenes::FindObject("Palm")->LocalPosition(), {-0.2f, 1.27f, 0.26f}));
    };
    Frames();
    check();

    headset.IsHeadTracked = headset.Right.IsTracked = headset.Left.IsConnected = false;
    // A frame is asked for, yet none may be drawn while the head's place is unknown.
    headset.FramesToDraw = 1;
    Frames();
    check();
    EXPECT_EQ(headset.FramesDrawn, 0);
    EXPECT_FALSE(XR::State().Controller(HandSide::LeftHand).IsConnected);
}

TEST_F(OpenXrHeadset, ControlsAndVibrationBelongToTheirOwnHand) {
    using enum OVRInput::Button;
    auto& headset = Wear();
    headset.Right.Trigger = 0.8f;
    headset.Right.LowerButton = headset.Left.UpperButton = headset.Left.MenuButton = true;
    headset.Right.ThumbOnUpperButton = true;
    headset.Left.Grip = 0.6f;
    headset.Left.Stick = {0.25f, 0.5f};
    Frames();
    // One and Two are the right hand's lower and upper button, Three and Four the left's. For the
    // triggers Primary means left and Secondary right.
    for (auto down : {One, Four, Start, SecondaryIndexTrigger, PrimaryHandTrigger})
        EXPECT_TRUE(OVRInput::GetDown(down));
    for (auto up : {Two, Three, PrimaryIndexTrigger, SecondaryHandTrigger}) EXPECT_FALSE(OVRInput::Get(up));
    EXPECT_TRUE(OVRInput::Get(OVRInput::Touch::Two));
    EXPECT_EQ(OVRInput::Get(OVRInput::Axis2D::PrimaryThumbstick), Vec2(0.25f, 0.5f));

    OVRInput::Vibrate(1, 0.7f, OVRInput::Controller::RTouch);
    // The vibration must last until it is stopped, and the stop below must act at once, without
    // another frame.
    Frames(30);
    EXPECT_EQ(headset.Right.Vibration, 0.7f);
    EXPECT_EQ(headset.Left.VibrationRequests, 0);
    OVRInput::Vibrate(0, 0, OVRInput::Controller::RTouch);
    EXPECT_EQ(headset.Right.Vibration, 0);
}

TEST_F(OpenXrHeadset, FocusAndMountFollowTheSessionThroughSleepToItsExit) {
    auto& headset = Wear();
    Tracked owner;
    std::string notices;
    XR::Mounted().Subscribe(&owner, [&] { notices += "on "; });
    XR::Unmounted().Subscribe(&owner, [&] { notices += "off "; });

    headset.Right.Trigger = 1;
    Frames();
    // The menu takes the focus but the headset stays on the head: the held trigger must read as
    // released, and no notice may be sent.
    headset.IsSystemMenuOpen = true;
    Frames();
    EXPECT_FALSE(XR::HasInputFocus());
    EXPECT_FALSE(OVRInput::Get(OVRInput::Button::Any));
    EXPECT_EQ(notices, "");

    headset.IsSystemMenuOpen = headset.IsWorn = false;
    Frames();
    headset.IsAsleep = true;
    Frames(2);
    EXPECT_FALSE(headset.IsSessionRunning);
    headset.IsAsleep = false;
    headset.IsWorn = true;
    Step(3);  // A frame that is not drawn must be ended all the same.
    EXPECT_TRUE(XR::HasInputFocus());
    EXPECT_EQ(notices, "off on ");
    EXPECT_NEAR(XR::FrameSeconds(), 1.0f / 90, 1e-6f);

    EXPECT_FALSE(World::IsQuitRequested());
    headset.WantsExit = true;
    Frames(2);
    EXPECT_TRUE(World::IsQuitRequested());
    EXPECT_FALSE(headset.IsSessionRunning);
}

TEST_F(OpenXrHeadset, ALostHeadsetCountsAsTakenOffAndComesBack) {
    auto& headset = Wear();
    for (const bool midFrame : {false, true}) {
        // In the second round the headset vanishes between the step and the drawing of the same
        // frame.
        if (midFrame) Step();
        headset.Hardware.IsPluggedIn = false;
        XR::DrawFrame();
        Frames(3, 1.5f);
        // Must be harmless although there is no session to vibrate in.
        OVRInput::Vibrate(1, 1);
        EXPECT_TRUE(XR::IsSessionLost());
        EXPECT_FALSE(XR::IsMounted());

        headset.Hardware.IsPluggedIn = true;
        // Counted down to 0 only if a picture really reaches the headset again.
        headset.FramesToDraw = 1;
        Frames(4, 1.5f);
        EXPECT_TRUE(XR::HasInputFocus());
        EXPECT_EQ(headset.FramesToDraw, 0);
    }
    EXPECT_FALSE(World::IsQuitRequested());
}

TEST_F(OpenXrHeadset, FoveationAndRefreshRatesAreUsedWhereOffered) {
    for (const bool offered : {true, false}) {
        auto& headset = Wear({.HasOptionalExtensions = offered});
        XR::SetFoveation(FoveationLevel::Medium, true);
        EXPECT_EQ(headset.FoveationLevel, offered ? 2 : 0);
        EXPECT_EQ(headset.IsFoveationDynamic, offered);
        EXPECT_EQ(XR::RefreshRates().size(), offered ? 3u : 0u);
        // 61 is refused even where rates can be chosen, as it is not one of the three.
        EXPECT_FALSE(XR::RequestRefreshRate(61));
        EXPECT_EQ(XR::RequestRefreshRate(120), offered);
        EXPECT_EQ(XR::RefreshRate(), offered ? 120 : 0);
    }
}

}  // namespace
}  // namespace Engine
