/*
 * Plays the game in VR with a simulated wearer and checks what happens when the headset comes off,
 * loses tracking or its session, is asked to exit, vibrates or fades to black. SetUp leaves each
 * test in a running fight. Longer actions are coroutines which Do runs on the stage until they
 * end, while Wait and direct steps let frames pass after a test has changed a field of the
 * headset.
 */
#include <gmock/gmock.h>

#include "autoplay/menus/navigator.h"
#include "autoplay/playing/mission_player.h"
#include "autoplay/playing/progress.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/save/save_manager.h"
#include "core/scenes/vr_fader.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/scene/scenes.h"
#include "engine/xr/xr.h"
#include "match/game_manager.h"
#include "match/upgrades/upgrade_manager.h"

namespace Quorvil::Autoplay {
namespace {

/// The whole game behind the real loader, in the first wave of mission 1.
class Wearing : public testing::Test {
protected:
    static constexpr float LongestScript = 1000;
    /// Without a wearer every frame is drawn to the window, which is slow.
    static constexpr float Briefly = 0.05f;

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on the
        // fight being under way.
        PrepareProgress(1, false);
        Scenes::Load("level_1");
        ASSERT_TRUE(Do(StartAWave()));
    }

    [[nodiscard]] bool Do(Routine script) { return TheStage.Run(std::move(script), LongestScript); }
    // Counts real time, because tests also wait here while the level is paused and game time can't
    // be relied on.
    void Wait(float seconds) {
        for (const Deadline limit(seconds, TimeKind::Real); !limit.HasPassed();) TheStage.Step();
    }
    static GameManager& Game() { return *Ref(QVSceneContext::Resolve<GameManager>()); }

    // The order of these members matters: the headset reference, the wearer and the menus are each
    // built from a member declared above them.
    Stage TheStage{{.Vr = true, .FrameSeconds = 0.1f}};
    XrRuntime::TestHeadset& Headset = TheStage.Headset();
    Person Wearer{TheStage};
    Navigator Menus{Wearer};

private:
    // A dialogue, a hint, both or neither may stand before the StartWave button. Each turn tries
    // both, handing Click whatever FindUsable returns, even when that is nothing, and looks again
    // a second later.
    Routine StartAWave() {
        while (!Person::FindUsable("StartWave")) {
            co_await Wearer.Click(Person::FindUsable("Dialogue/Skip"));
            co_await Wearer.Click(Person::FindUsable("Hint/Close"));
            co_await RealSeconds(1);
        }
        co_await Wearer.Click("StartWave");
        // The click alone isn't enough, since the tests need the fight itself.
        co_await Until([] { return Game().CurrentMode.Value() == GameState::Fighting; });
    }
};

TEST_F(Wearing, TakingItOffPausesALevelButNotTheMapAfterIt) {
    // The second round shows that resuming leaves the headset ready to pause the level again.
    for (int time = 0; time < 2; ++time) {
        Headset.IsWorn = false;
        Wait(Briefly);
        EXPECT_TRUE(Game().Paused);
        Headset.IsWorn = true;
        ASSERT_TRUE(Do(Wearer.Click("Buttons/Resume")));
        Wait(1);
        EXPECT_FALSE(Game().Paused);
    }

    ASSERT_TRUE(Do(Menus.ReachMap()));
    Headset.IsWorn = false;
    Wait(Briefly);
    // The map has no pause, so taking the headset off must leave time running at its normal scale.
    EXPECT_EQ(Time::Scale(), 1);
    Headset.IsWorn = true;
    Wait(1);
    // Goes back into a level to show that the removal on the map wasn't kept and doesn't pause the
    // level later.
    ASSERT_TRUE(Do(Menus.ReachMap()));
    ASSERT_TRUE(Do(Menus.Enter(1)));
    Wait(1);
    EXPECT_FALSE(Game().Paused);
}

TEST_F(Wearing, AShotShakesTheRightHandAlone) {
    ASSERT_TRUE(Do(Wearer.AimAt(Tool::Gun, Vectors::Zero)));
    float left = 0;
    float right = 0;
    // Ninety frames of 0.1 s make nine seconds, with the trigger held for the first five frames.
    // The maxima catch a pulse in whichever frame it comes, and the last check shows that it ends.
    for (int frame = 0; frame < 90; ++frame) {
        Headset.Right.Trigger = frame < 5;
        TheStage.Step();
        left = std::max(left, Headset.Left.Vibration);
        right = std::max(right, Headset.Right.Vibration);
    }
    EXPECT_GT(right, 0);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(Headset.Right.Vibration, 0);
}

TEST_F(Wearing, AMissionOutlastsLostTrackingAndALostSessionAndItsWinAnExit) {
    // Losing the head, one hand's tracking and the other controller altogether is no reason to
    // pause. Unplugging the hardware below is.
    Headset.IsHeadTracked = Headset.Left.IsTracked = Headset.Right.IsConnected = false;
    Wait(1);
    EXPECT_FALSE(Game().Paused);
    Headset.IsHeadTracked = Headset.Left.IsTracked = Headset.Right.IsConnected = true;

    Headset.Hardware.IsPluggedIn = false;
    Wait(Briefly);
    EXPECT_TRUE(Game().Paused);
    Headset.Hardware.IsPluggedIn = true;
    ASSERT_TRUE(Do(Wearer.Click("Buttons/Resume")));

    const Tracked listener;
    // Asks for the exit at the very change to Won. Progress that was saved any later than the quit
    // would be missing after the restart.
    Game().CurrentMode.Subscribe(&listener, [&](GameState state) { Headset.WantsExit = state == GameState::Won; });
    const int pointsBefore = QVProjectContext::Resolve<UpgradeManager>()->SkillPoints();
    MissionPlayer player(Wearer, Skill::Good);
    // The loop ends when the script finishes or the game quits, and only the quit lets the test go
    // on.
    const RoutineHandle playing = Routines::Run(&listener, player.Play());
    while (playing.IsRunning() && !World::IsQuitRequested()) TheStage.Step();
    ASSERT_TRUE(World::IsQuitRequested());
    EXPECT_THAT(Headset.Complaints(), testing::IsEmpty());

    // The services are resolved again after the restart, so the checks read what was saved and not
    // what was in memory.
    TheStage.Restart();
    EXPECT_TRUE(QVProjectContext::Resolve<SaveManager>()->IsLevelOpen(2));
    EXPECT_GT(QVProjectContext::Resolve<UpgradeManager>()->SkillPoints(), pointsBefore);
}

TEST_F(Wearing, AFadeToBlackCoversBothEyesToTheirCorners) {
    // Requests one drawn frame, steps until it has been delivered, and returns the highest colour
    // channel of any pixel in either eye. One lit pixel in a corner is enough to raise it. The
    // unary plus turns the bytes into int, so that std::max sees a single type.
    const auto brightest = [&] {
        for (Headset.FramesToDraw = 1; Headset.FramesToDraw > 0;) TheStage.Step();
        int most = 0;
        for (const XrRuntime::EyeImage& eye : Headset.Eyes) {
            for (const glm::u8vec4 pixel : eye.Pixels) most = std::max({most, +pixel.r, +pixel.g, +pixel.b});
        }
        return most;
    };
    constexpr int NearlyBlack = 8;

    ASSERT_TRUE(Do(Wearer.Tap(Control::Pause)));
    ASSERT_TRUE(Do(Wearer.Click("Buttons/Leave")));
    ASSERT_TRUE(Do(Wearer.Click("Exit/Confirm")));
    int darkest = brightest();
    EXPECT_GT(darkest, NearlyBlack);
    // Samples the fade about every 0.08 s and keeps the darkest frame, until one is black enough
    // or the map is active. The scene is checked again after the wait, because it may have changed
    // meanwhile and a frame of the map says nothing about the level's fade.
    while (Scenes::ActiveName() != Navigator::MapScene && darkest >= NearlyBlack) {
        Wait(0.08f);
        if (Scenes::ActiveName() != Navigator::MapScene) darkest = std::min(darkest, brightest());
    }
    EXPECT_LT(darkest, NearlyBlack) << "leaving a level";

    ASSERT_TRUE(Do(Menus.Arrive(Navigator::MapScene)));
    VRFader::Instance()->SetFadeLevel(1);
    EXPECT_LT(brightest(), NearlyBlack) << "in a menu";
}

}  // namespace
}  // namespace Quorvil::Autoplay
