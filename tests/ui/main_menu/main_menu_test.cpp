/*
 * Walks through the main menu as a player would, by clicks and keys, and checks the music, the
 * views, the store and the saved progress that result. The fixture adds a search for a playing cue
 * to the menu helpers that it inherits. Where a change must last, or a headset must be present
 * from the start, the test restarts before it opens the menu or reads the services again.
 */
#include "core/audio/music_container.h"
#include "core/localization/localization_manager.h"
#include "core/localization/localize_text.h"
#include "core/store/oculus_provider.h"
#include "engine/audio/audio_source.h"
#include "engine/store/store.h"
#include "support/menu_test.h"

namespace Quorvil {
namespace {

class MainMenu : public MenuTest {
protected:
    // A source that still holds the clip but has stopped does not count, which lets the same check
    // prove that a track has ended.
    static bool Plays(const AudioWithVolume& cue) {
        return std::ranges::any_of(Scenes::FindAll<AudioSource>(),
                                   [&](AudioSource* each) { return each->Clip() == cue.Clip() && each->IsPlaying(); });
    }
};

TEST_F(MainMenu, LeadsToTheMapAndBackWithTheMusicFollowingAndThenQuits) {
    Open("MainMenu");
    const MusicContainer& music = MusicContainer::Instance();
    EXPECT_TRUE(Plays(music.MainMenuMusic));

    Click("MainView/Buttons/Play");
    ASSERT_TRUE(Reaches("Missions"));
    // The tracks get a second to change over before the old one has to be silent.
    StepSeconds(1);
    EXPECT_TRUE(Plays(music.MapMusic));
    EXPECT_FALSE(Plays(music.MainMenuMusic));

    Click("ToMainMenu");
    ASSERT_TRUE(Reaches("MainMenu"));
    StepSeconds(1);
    EXPECT_FALSE(Plays(music.MapMusic));

    Click("Exit");
    // Quitting is not requested in the frame of the click but must follow within a second.
    EXPECT_FALSE(World::IsQuitRequested());
    EXPECT_TRUE(StepUntil(World::IsQuitRequested, 1));
}

TEST_F(MainMenu, ResetNeedsConfirmingAndKeepsTheSettings) {
    // Opens levels and gives points, so that the reset has something to take away.
    Progress(5, 40);
    Open("MainMenu");
    Click("Settings");
    Click("Language/Stepper/Right");
    Click("Reset");
    // Backing out of the question returns to the settings with the progress untouched.
    Tap(Key::Backspace);
    EXPECT_TRUE(Shows("SettingsView"));
    EXPECT_TRUE(Service<SaveManager>().IsLevelOpen(5));

    Click("Reset");
    Click("ResetView/Confirm");
    Click("SettingsView/Back");
    EXPECT_TRUE(Shows("MainView"));

    Restart();
    Boot();
    EXPECT_FALSE(Service<SaveManager>().IsLevelOpen(5));
    EXPECT_EQ(Service<UpgradeManager>().SkillPoints(), 0);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Language::Russian);
}

TEST_F(MainMenu, ReadingTheAuthorsEarnsAnAchievement) {
    Open("MainMenu");
    Click("Authors");
    EXPECT_TRUE(Shows("AuthorsView"));

    const Tracked client;
    std::vector<std::string> unlocked;
    // The cast to a reference throws std::bad_cast if another provider is in use, so the test
    // cannot go on with the wrong store.
    Store& store = dynamic_cast<OculusProvider&>(Service<IStoreProvider>()).GetStore();
    store.ReadUnlocked(&client, [&](const auto& reply) { unlocked = reply.Value; });
    // The reply comes through the callback, so the store is flushed before the list is compared.
    store.Flush();
    EXPECT_EQ(unlocked, std::vector<std::string>{"NICE_TO_MEET_YOU"});
}

TEST_F(MainMenu, ControlsShakesTheControllersInAHeadsetAndListsTheKeysWithout) {
    Open("MainMenu");
    Click("Settings");
    Click("SettingsView/Controls");
    EXPECT_TRUE(Shows("ControlsView"));

    Restart();
    // Attached before the menu opens, so that the scene starts with the headset already there.
    Headset = &FakeHeadset::Attach();
    Open("MainMenu");
    Click("Settings");
    Click("SettingsView/Controls");
    EXPECT_TRUE(Shows("SettingsView"));
    // The shake has to reach full strength within a second and then end by itself.
    EXPECT_TRUE(StepUntil([&] { return Headset->LeftVibration.Amplitude == 1; }, 1));
    StepSeconds(5);
    EXPECT_EQ(Headset->LeftVibration.Amplitude, 0);
}

TEST_F(MainMenu, EveryTextOutsideTheLevelsFitsInEveryLanguage) {
    Boot();
    for (const char* scene : {"Intro", "MainMenu", "Missions", "loading", "Cutscene_4"}) {
        for (int language = 0; language < std::ssize(LocalizationManager::Languages()); ++language) {
            // Set before the scene loads, so that its objects start up in this language.
            Service<SaveManager>().SetLanguage(language);
            Scenes::Load(scene);
            Step(8);
            for (TextBase* text : Scenes::FindAll<TextBase>(Inactive::Include)) {
                // Inactive texts are measured as well, so each localized one is renewed before its
                // turn.
                if (auto* localized = text->Object().Get<LocalizeText>()) localized->Refresh();
                EXPECT_TRUE(Fits(*text));
            }
        }
    }
}

}  // namespace
}  // namespace Quorvil
