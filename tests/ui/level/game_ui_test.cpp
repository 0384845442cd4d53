/*
 * Drives the panel of a level through key presses, clicks and simulated time, and checks which
 * view is shown, what it says and what has been saved. Each test loads an arena, directly or
 * through OpenSettings, then acts on the panel and lets frames pass until the game has answered.
 * The settings test also restarts and boots again before it reads the settings, so that it sees
 * what was stored and not what was still in memory.
 */
#include "core/audio/music_container.h"
#include "core/content/hint.h"
#include "core/localization/localization_manager.h"
#include "core/save/save_manager.h"
#include "core/scenes/scene_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/image.h"
#include "engine/render/graphics.h"
#include "support/achievements.h"
#include "support/panel_test.h"
#include "ui/level/game_over_view.h"
#include "ui/level/hint_view.h"

namespace Quorvil {

namespace {

class LevelPanel : public PanelTest {
protected:
    // The signed difference from zero, so that a turn to the left reads as -45 and not as 315.
    static float PanelYaw() { return DeltaAngle(0, Panel().Object().EulerAngles().y); }
    static HintView& Hints() { return *Panel().GetView<HintView>(GameUIState::Hint); }

    // One source must hold the clip, loop and be playing all at once. The tests use this both as a
    // condition to wait for and as proof of silence afterwards.
    static bool CountSoundLoops() {
        return std::ranges::any_of(Scenes::FindAll<AudioSource>(), [](const Ref<AudioSource>& source) {
            return source->Clip() == MusicContainer::Instance().MissionCompleteCountSfx.Clip() && source->Loop() &&
                   source->IsPlaying();
        });
    }

    // Returns void because ASSERT_EQ can only be used in a function that does.
    void OpenSettings() {
        LoadArena();
        Press(Key::Escape);
        Click("OpenSettings");
        ASSERT_EQ(Shown(), GameUIState::Settings);
    }
};

TEST_F(LevelPanel, FollowsOnlyAWideTurnEvenAcrossNorth) {
    LoadArena();
    // From 30 to -30 the head swings by 60 degrees, yet it is never more than 30 from the panel's
    // own heading of 0. That angle is what counts, so the panel must stay put both times.
    for (const float yaw : {30.0f, -30.0f}) {
        Look(yaw, 0);
        StepSeconds(1);
        EXPECT_NEAR(PanelYaw(), 0, 0.1f);
    }
    // 45 degrees is past the limit, so the panel comes along.
    Look(-45, 0);
    StepSeconds(1);
    EXPECT_NEAR(PanelYaw(), -45, 1);
}

TEST_F(LevelPanel, TheStartButtonStartsAWaveAndThenNothingCatchesThePointer) {
    LoadArena();
    Click("StartWave");
    EXPECT_EQ(State(), GameState::Fighting);
    for (float pitch = 0; pitch < 40; pitch += 2) {
        // The ray may hit something else in the arena; only a hit on an object under the panel
        // fails.
        const RaycastResult hit = EventSystem::Raycast(Ray{Head().Position(), Euler(pitch, 0, 0) * Vectors::Forward});
        EXPECT_FALSE(hit.Object && hit.Object->IsUnder(Panel().Object())) << pitch;
    }
}

TEST_F(LevelPanel, BackspaceLeadsFromTheSettingsToThePauseAndOnToTheGame) {
    OpenSettings();
    Press(Key::Backspace);
    EXPECT_EQ(Shown(), GameUIState::Pause);
    EXPECT_TRUE(Game().Paused);
    Press(Key::Backspace);
    EXPECT_EQ(Shown(), GameUIState::Game);
    EXPECT_FALSE(Game().Paused);
}

TEST_F(LevelPanel, OnAFlatScreenTheControlsButtonListsTheKeys) {
    OpenSettings();
    Click("ShowControls");
    EXPECT_EQ(Shown(), GameUIState::Controls);
    Press(Key::Backspace);
    EXPECT_EQ(Shown(), GameUIState::Settings);
}

TEST_F(LevelPanel, AConfirmedExitCannotBeCalledOff) {
    // An empty scene of this name gives the exit a place to arrive, so the test depends on nothing
    // in the map itself.
    WriteData("Scenes/Missions", "Children: {}");
    LoadArena();
    Press(Key::Escape);
    Click("Leave");
    Click("Cancel");
    EXPECT_EQ(Shown(), GameUIState::Pause);

    Click("Leave");
    Click("Confirm");
    // Backspace on the pause view normally resumes the game, so a key that still worked after the
    // confirmation would show below as a game that is no longer paused.
    for (const Key key : {Key::Escape, Key::Backspace, Key::Backspace}) {
        InputFeed::Tap(key);
        Step(3);
    }
    EXPECT_TRUE(Game().Paused);
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "Missions"; }, 3));
}

TEST_F(LevelPanel, SettingsApplyAtOnceAndSurviveARestart) {
    OpenSettings();
    Click("Mute");
    EXPECT_NEAR(Service<SaveManager>().MasterChannel(), -80, 0.01f);
    // The pair is a place within the widget in fractions of its size: a click at 0.25 of the width
    // must come back after the restart as a volume of about 0.25.
    Click("Music/Slider", {0.25f, 0.5f});
    // A step left from the first language wraps round to the last, which is read back below as
    // index 4.
    Click("Language/Stepper/Left");
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), LocalizationManager::Languages().back());
    Click("Quality/Stepper/Right");
    EXPECT_EQ(Graphics::QualityLevel(), 2);
    Click("Turning/Smooth");
    EXPECT_FALSE(Widget("EaseTurns").IsActive());
    Click("Walk");
    Click("Teleport");  // The last way of moving stays on.
    Click("Height/Slider", {0.9f, 0.5f});
    EXPECT_GT(Service<SaveManager>().Settings.Height, 0.3f);
    // Close to the zero mark the slider settles on it: the click at 0.54 must be stored as exactly
    // 0.
    Click("Height/Slider", {0.54f, 0.5f});
    Click("Settings/Back");

    Restart();
    Boot();
    const Settings& settings = Service<SaveManager>().Settings;
    EXPECT_FALSE(settings.Volume);
    EXPECT_NEAR(settings.MusicVolume, 0.25f, 0.05f);
    EXPECT_EQ(settings.Language, 4);
    EXPECT_EQ(settings.Quality, 2);
    EXPECT_EQ(settings.Rotation, Settings::SmoothTurning);
    EXPECT_TRUE(settings.Teleport);
    EXPECT_FALSE(settings.Move);
    EXPECT_EQ(settings.Height, 0);
}

TEST_F(LevelPanel, HintCardsArePagedThroughBeforeTheCallbackRunsOnce) {
    LoadArena();
    Hint& second = Assets::Load<Hint>("Data/Hints/Gate");
    int calls = 0;
    Hints().Set({&Assets::Load<Hint>("Data/Hints/Crawler"), &second});
    Hints().SetCallback([&] { ++calls; });
    Panel().Set(GameUIState::Hint, true);

    // With a card still to come, Close turns to it and leaves the callback alone. On the last card
    // it returns to the game and runs the callback, so calls goes from 0 to 1 only at the second
    // click.
    Click("Hint/Close");
    EXPECT_EQ(TextOf("Hint/Name"), second.Name.GetDefaultText());
    EXPECT_EQ(calls, 0);
    Click("Hint/Close");
    EXPECT_EQ(Shown(), GameUIState::Game);
    EXPECT_EQ(calls, 1);
}

TEST_F(LevelPanel, AWinIsRecordedAndCountedUp) {
    LoadArena({.Mission = 4});
    Game().CurrentMode.Set(GameState::Won);
    Panel().Set(GameUIState::GameOver);
    auto& view = *Panel().GetView<GameOverView>(GameUIState::GameOver);
    view.UpdatePresenter(true, 1, 1234, 56);
    // A second result must be ignored. Ratings count from 0, so the first call's 1 lights the
    // second star; had this 2 been taken, the third would be lit and the points would read 9999.
    view.UpdatePresenter(true, 2, 9999, 99);
    // Hearing the sound first makes the later silence mean that it ended, not that it never began.
    EXPECT_TRUE(StepUntil(CountSoundLoops, 2));
    StepSeconds(4);

    EXPECT_EQ(TextOf("Points/Value"), "1234");
    EXPECT_EQ(TextOf("SkillPoints/Value"), "56");
    EXPECT_TRUE(Widget("Star2/Won").IsActive());
    EXPECT_FALSE(Widget("Star3/Won").IsActive());
    EXPECT_FALSE(CountSoundLoops());
    EXPECT_EQ(Service<SaveManager>().RatingForLevel(4), 1);
    EXPECT_TRUE(Service<SaveManager>().IsLevelOpen(5));
}

TEST_F(LevelPanel, OnlyAWinWithATenthOfTheBaseLeftIsPyrrhic) {
    for (const int health : {11, 10}) {
        Restart();
        LoadArena();
        // Leaves the base with exactly the wanted health whatever it starts with: 11 is just above
        // the limit and 10 is on it.
        Game().ReceiveDamage(Game().StartHp - health);
        Game().GameOver(true);
        ASSERT_TRUE(StepUntil([] { return Shown() == GameUIState::GameOver; }, 10));
        // The comparison turns into 0 or 1, so this also fails if the achievement is listed twice.
        EXPECT_EQ(std::ranges::count(UnlockedAchievements(), "PYRRIC_VICTORY"), health == 10);
    }
}

TEST_F(LevelPanel, LeavingDuringTheCountEndsItsSound) {
    WriteData("Scenes/loading", "Children: {}");
    LoadArena();
    // Gives the count some points to run through, so that its sound is still looping when the
    // player leaves.
    Game().Statistics.Points = 500;
    Game().GameOver(true);
    ASSERT_TRUE(StepUntil(CountSoundLoops, 10));
    Press(Key::Backspace);
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == SceneLoader::LoadingScene; }, 3));
    EXPECT_FALSE(CountSoundLoops());
}

TEST_F(LevelPanel, EveryTextFitsInEveryLanguage) {
    LoadArena();
    const auto expectFit = [](const SceneObject& root) {
        // Includes the inactive objects, so the views that are not open are measured too.
        for (const Ref<TextBase>& text : root.GetAllInChildren<TextBase>(Inactive::Include)) {
            EXPECT_FALSE(text->Layout().Overflows || text->Layout().MissesGlyphs) << text->GetText();
        }
    };
    for (const Language language : LocalizationManager::Languages()) {
        LocalizationManager::SetCurrentLanguage(language);
        expectFit(Panel().Object());
        // A card shows one hint at a time, so each hint has to be set before its text can be
        // measured.
        for (const Ref<Hint>& hint : Assets::LoadAll<Hint>("Data/Hints")) {
            Hints().Set(hint);
            expectFit(Hints().Object());
        }
    }
}

}  // namespace

}  // namespace Quorvil
