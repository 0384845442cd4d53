/*
 * Plays the cutscenes and the loading screen as a player meets them, on a flat screen and in a
 * headset. The cutscene tests open a scene and step the clock while they watch the voice, the
 * subtitles and the name of the active scene. The headset tests attach the fake device before they
 * open the scene and then change its state. The loading tests ask LoadingScreenManager for a scene
 * and watch which one becomes active.
 */
#include "core/scenes/scene_loader.h"
#include "core/scenes/vr_fader.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "support/menu_test.h"
#include "ui/cutscenes/cutscene_handler.h"
#include "ui/loading/loading_screen_manager.h"

namespace Quorvil {
namespace {

class Cutscenes : public MenuTest {
protected:
    static bool IsSpeaking() { return Scenes::Find<CutsceneHandler>()->Voice->IsPlaying(); }

    /// Plays the scene out, and counts the lines. None may be heard without its subtitle, or be cut short by the next.
    int LinesSpoken() {
        const std::string scene = Scenes::ActiveName();
        int lines = 0;
        // The scene's name is checked again after each step and before the voice is looked up, so
        // the handler of a scene that has ended is not asked for. The limit of 90 is a reading of
        // the clock, not a time since the call.
        for (bool spoke = false; Scenes::ActiveName() == scene && Time::Now() < 90; Step()) {
            if (IsSpeaking() && !spoke) ++lines;
            spoke = IsSpeaking();
            // A negative result tells which line failed. If the second line takes over from the
            // first without a silent frame, lines is still 1 while Line2 is shown, and the result
            // is -1.
            if (spoke && !Shows(fmt::format("Line{}", lines))) return -lines;
        }
        return lines;
    }
};

TEST_F(Cutscenes, BothAreSubtitledThroughoutAndLeadToTheMainMenu) {
    Open("Intro");
    EXPECT_EQ(LinesSpoken(), 3);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");

    Restart();
    Open("Cutscene_4");
    EXPECT_EQ(LinesSpoken(), 6);
    // This scene leaves through the loading screen, so its goal is read from SceneLoader, whereas
    // Intro goes to the menu directly.
    EXPECT_EQ(Scenes::ActiveName(), "loading");
    EXPECT_EQ(SceneLoader::LevelToLoad(), "MainMenu");
}

TEST_F(Cutscenes, TheirWordsFaceTheEye) {
    // Hung upright below the eye, a panel is seen from above, and its letters lean apart towards its ends.
    const struct {
        const char* Scene;
        std::vector<std::string> Panels;
    } scenes[] = {
        {"Intro", {"SkipAdvice", "Line1", "Line2", "Line3"}},
        {"Cutscene_4", {"SkipAdvice", "Line1", "Line2", "Line3", "Line4", "Line5", "Line6", "Closing"}},
    };
    for (const auto& [scene, panels] : scenes) {
        Open(scene);
        const Vec3 eye = Scenes::Find<UIPlayer>()->CameraTransform().Position();
        for (const std::string& name : panels) {
            const SceneObject& panel = Find(name);
            // The angle between the way the panel's readable side looks, against its Forward, and
            // the way to the eye. Zero means that it faces the eye squarely.
            const float degreesOff =
                glm::degrees(std::acos(glm::dot(-panel.Forward(), Normalized(eye - panel.Position()))));
            EXPECT_LT(degreesOff, 2) << scene << " " << name;
        }
        Restart();
    }
}

TEST_F(Cutscenes, TheCreditsAreWholeOnAFlatScreenWithoutLookingUp) {
    // Where the view rests, and where a player leaves it who has turned down to read the subtitles.
    Open("Cutscene_4");
    const Camera& eye = Scenes::Find<UIPlayer>()->CameraTransform().Require<Camera>();
    for (const std::string_view subtitle : {"", "Line1"}) {
        if (!subtitle.empty()) TurnTo(Find(subtitle).Require<RectTransform>().ShownPoint());
        for (const Vec3& corner : Find("Closing").Require<RectTransform>().WorldCorners()) {
            const Vec3 seen = eye.WorldToViewportPoint(corner);
            // Inside the view both coordinates lie between 0 and 1. The depth is tested too,
            // because a point behind the camera can also project into that range.
            EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
                << (subtitle.empty() ? "at rest" : subtitle) << ": a corner is seen at " << seen.x << ", " << seen.y;
        }
    }
}

TEST_F(Cutscenes, OneLongHoldSkipsButShortOnesDoNotAddUp) {
    Open("Intro");
    // Three holds of 0.4 seconds make 1.2, more than the limit of 1 given to Reaches below, so
    // holds that added up would skip the scene here.
    for (int i = 0; i < 3; ++i) {
        InputFeed::Press(Key::Space);
        StepSeconds(0.4f);
        EXPECT_TRUE(Shows("Skip"));
        InputFeed::Release(Key::Space);
        StepSeconds(0.2f);
    }
    ASSERT_EQ(Scenes::ActiveName(), "Intro");
    InputFeed::Press(Key::Space);
    EXPECT_TRUE(Reaches("MainMenu", 1));
}

TEST_F(Cutscenes, WaitForAHeadsetThatHasLostTheFocus) {
    Headset = &FakeHeadset::Attach();
    Open("Intro");
    ASSERT_TRUE(StepUntil(IsSpeaking));
    Headset->State.HasInputFocus = false;
    StepSeconds(30);
    ASSERT_EQ(Scenes::ActiveName(), "Intro");
    // The scene must stand still and not merely fall silent: after half a minute it is still open,
    // and the voice is back two frames after the focus.
    EXPECT_FALSE(IsSpeaking());
    Headset->State.HasInputFocus = true;
    Step(2);
    EXPECT_TRUE(IsSpeaking());
}

TEST_F(Cutscenes, GoBlackAwayFromTheSpotWithoutFlickeringAtItsEdge) {
    Headset = &FakeHeadset::Attach();
    Open("Intro");
    const struct {
        float Metres;
        bool Black;
    } steps[] = {{1.25f, false}, {1.35f, true}, {1.15f, true}, {1.05f, false}};
    for (const auto& [metres, black] : steps) {
        Headset->State.Head.Position.x = metres;
        StepSeconds(FadeSeconds);
        EXPECT_EQ(VRFader::Instance()->CurrentAlpha(), black ? 1 : 0) << metres;
        EXPECT_EQ(Find("StepBack").IsActive(), black) << metres;
    }
}

using LoadingScreen = MenuTest;

TEST_F(LoadingScreen, WaitsForAButtonOnceTheSceneIsReady) {
    Boot();
    LoadingScreenManager::Load("Missions");
    // Too early a tap must not count: the screen is still there six seconds later, waiting for a
    // new one.
    Tap(Key::Space);
    EXPECT_FALSE(Shows("Continue"));
    EXPECT_FALSE(TextOf("Tip").empty());
    StepSeconds(6);
    ASSERT_EQ(Scenes::ActiveName(), "loading");
    EXPECT_TRUE(Shows("Continue"));
    Tap(Key::Space);
    EXPECT_TRUE(Reaches("Missions", 1));
}

TEST_F(LoadingScreen, FallsBackToTheMainMenuWhenTheSceneIsBroken) {
    WriteData("Scenes/Broken", "Children: {Thing: {NoSuchComponent: {}}}");
    Boot();
    LoadingScreenManager::Load("Broken");
    EXPECT_TRUE(Reaches("MainMenu"));
    // Claims the error that the broken scene logs, which would otherwise fail the test.
    EXPECT_TRUE(TakeError("NoSuchComponent"));
}

}  // namespace
}  // namespace Quorvil
