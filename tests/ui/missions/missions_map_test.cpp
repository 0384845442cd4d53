/*
 * Plays on the missions map with prepared progress and checks what can be picked, how the map
 * scrolls, how the first upgrade is guided and what the leaderboards show. Progress and foreign
 * scores are put in place before the scene opens, and the tests then wait out the opening before
 * they click on missions. The store answers in its own time, so the leaderboard tests flush it and
 * let the fades pass before they look.
 */
#include "core/localization/localization_manager.h"
#include "core/scenes/scene_loader.h"
#include "core/store/oculus_provider.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/image.h"
#include "engine/store/store.h"
#include "support/menu_test.h"
#include "ui/missions/mission_button.h"

namespace Quorvil {
namespace {

class MissionsMap : public MenuTest {
protected:
    static constexpr float OpeningSeconds = 3;

    static float Scroll() { return Scenes::Find<ScrollView>()->NormalizedPosition().x; }
    static void AwaitStore() { dynamic_cast<OculusProvider&>(Service<IStoreProvider>()).GetStore().Flush(); }

    /// Whether a click on the node brings up its details, which are closed again.
    bool CanPick(int mission) {
        Click(fmt::format("Mission{}", mission));
        const bool picked = Shows("Details");
        // Sent whether or not the details came up, so the map is ready for the next click either
        // way.
        Tap(Key::Backspace);
        return picked;
    }

    /// The names of the highlights that are on.
    static std::string Highlights() {
        // The names are run together, so a comparison with one name also proves that the other
        // highlights are off: two at once would read as "ElectricBuy", and none gives an empty
        // string.
        std::string names;
        for (const std::string name : {"Upgrades", "Electric", "Buy", "Close"}) {
            if (Find(name + "Highlight").IsActiveSelf()) names += name;
        }
        return names;
    }

    void OpenLeaderboard() {
        Open("Missions");
        StepSeconds(OpeningSeconds);
        Click("Mission1");
        Click("Scores");
        // One round for each of the two lists: the store answers, then a fade has time to finish.
        for (int list = 0; list < 2; ++list) {
            AwaitStore();
            StepSeconds(FadeSeconds);
        }
    }
};

TEST_F(MissionsMap, ANewPlayerCanStartTheTutorialOrTheFirstMissionOnly) {
    Open("Missions");
    EXPECT_FALSE(Shows("Mission0/Route/Line"));
    StepSeconds(OpeningSeconds);
    EXPECT_TRUE(Shows("Mission0/Route/Line"));
    EXPECT_TRUE(CanPick(1));
    EXPECT_FALSE(CanPick(2));

    Click("Mission0");
    EXPECT_FALSE(Shows("Scores"));
    Click("Details/Close");
    Click("Mission1");
    EXPECT_EQ(TextOf("Details/Title"), "Mission 1 - Dry Gulch");
    Click("Start");
    EXPECT_TRUE(Reaches("loading"));
    EXPECT_EQ(SceneLoader::LevelToLoad(), "level_1");
}

TEST_F(MissionsMap, ScrollsToTheNewestMissionSlowlyOnlyOnceAndShowsRatings) {
    Progress(30, 0);
    // Ratings count from 0: a 1 shows the second mark but not the third, and a 2 shows the perfect
    // one.
    Service<SaveManager>().Data().Levels.at(28).Rating = 1;
    Service<SaveManager>().Data().Levels.at(29).Rating = 2;
    Open("Missions");
    EXPECT_LT(Scroll(), 0.9f);
    StepSeconds(OpeningSeconds);
    EXPECT_TRUE(CanPick(30));
    EXPECT_TRUE(Shows("Mission28/Rating/Second"));
    EXPECT_FALSE(Shows("Mission28/Rating/Third"));
    EXPECT_TRUE(Shows("Mission29/Rating/Perfect"));
    EXPECT_EQ(Find("Mission27/Disc").Require<Image>().GetColor(), Find("Mission27").Require<MissionButton>().Finished);

    // On the second visit the map must already stand at its end after two frames, where the first
    // visit was still on its way.
    Scenes::Load("Missions");
    Step(2);
    EXPECT_FLOAT_EQ(Scroll(), 1);
    // The key is pressed and not released, so the map keeps scrolling until it stops at the other
    // end.
    InputFeed::Press(Key::A);
    StepSeconds(3);
    EXPECT_FLOAT_EQ(Scroll(), 0);
}

TEST_F(MissionsMap, GuidesTheFirstUpgradeHoweverThePlayerStrays) {
    Headset = &FakeHeadset::Attach();
    Progress(1, 12);
    Open("Missions");
    // Until the first upgrade is bought, even a mission that is open cannot be picked.
    EXPECT_FALSE(CanPick(1));

    // Each row holds a click and the highlight that must follow it. The detours lead back onto the
    // path: the locked tab changes nothing, choosing Cannon_4 moves the hint from Buy back to
    // Electric, and closing the screen too early points to Upgrades again. After the purchase only
    // Close is left, and then nothing.
    const struct {
        const char* Click;
        const char* Highlight;
    } steps[] = {
        {"Chart/Upgrades", "Electric"}, {"Tabs/Base", "Electric"},  // The tabs are locked.
        {"Electric_1", "Buy"},          {"Cannon_4", "Electric"},  {"UpgradeScreen/Close", "Upgrades"},
        {"Chart/Upgrades", "Electric"}, {"Electric_1", "Buy"},     {"Buy", "Close"},
        {"UpgradeScreen/Close", ""},
    };
    for (const auto& step : steps) {
        Click(step.Click);
        // Stops at the first wrong step, because the later rows depend on the state that the
        // earlier ones leave.
        ASSERT_EQ(Highlights(), step.Highlight) << "after " << step.Click;
    }
    StepSeconds(1);
    EXPECT_TRUE(CanPick(2));
    EXPECT_TRUE(Service<SaveManager>().IsLevelOpen(2));
    Click("Chart/Upgrades");
    Click("Tabs/Base");
    EXPECT_TRUE(Shows("BasePage"));
}

TEST_F(MissionsMap, TheLeaderboardShowsThePlayerAmongOthers) {
    // A second player's view of the same store file. The score is written before Boot, so the game
    // finds it there, and its 900 puts the 700 of the player in the second row.
    StoreDatabase theirs(PlayerFolder() / "store.sqlite", "quorvil", "Александра Константиновна");
    theirs.Transact([&] { theirs.WriteScore("level_1", 900); });
    Boot();
    Service<IStoreProvider>().AddToLeaderBoards("level_1", 700, 2);
    OpenLeaderboard();
    // The name is cut to 15 characters, not bytes: these are 14 Cyrillic letters and a space,
    // which take 29 bytes in UTF-8.
    EXPECT_EQ(TextOf("Global/Rows/Row1/Name"), "Александра Конс");
    EXPECT_EQ(TextOf("Friends/Rows/Row2/Score"), "700");
    EXPECT_EQ(Find("Global/Rows/Row1/Name").Require<Text>().GetColor(), Colors::White);
    // The player's own row stands out by its colour, while the other one stays white.
    EXPECT_NE(Find("Global/Rows/Row2/Name").Require<Text>().GetColor(), Colors::White);
    EXPECT_FALSE(Shows("Global/Rows/Row3"));

    Click("Leaderboard/Close");
    EXPECT_TRUE(Shows("Details"));
}

TEST_F(MissionsMap, ABrokenStoreGivesTheNoConnectionNotice) {
    // A folder in the way of the file stops even root, and a file that is not a database would be set aside.
    std::filesystem::create_directories(PlayerFolder() / "store.sqlite");
    OpenLeaderboard();
    // The spinner turns while the store is still being tried, and the notice has to replace it.
    EXPECT_TRUE(Shows("Global/Spinner"));
    StepSeconds(3);
    EXPECT_TRUE(Shows("NoConnection"));
    EXPECT_FALSE(Shows("Global/Spinner"));
}

TEST_F(MissionsMap, EveryBriefingFitsInEveryLanguage) {
    Open("Missions");
    for (const Language language : LocalizationManager::Languages()) {
        LocalizationManager::SetCurrentLanguage(language);
        for (const Ref<MissionButton>& node : Scenes::FindAll<MissionButton>()) {
            // Called on the node itself and not through the pointer, so a mission that is scrolled
            // out of sight is covered too.
            node->Click();
            for (TextBase* text : Find("Details").GetAllInChildren<TextBase>()) EXPECT_TRUE(Fits(*text));
        }
    }
}

}  // namespace
}  // namespace Quorvil
