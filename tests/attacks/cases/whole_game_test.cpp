/*
 * Plays the game through an automatic person from odd or repeated starting points, and expects
 * each run to end in time. One test writes a save full of extreme values, builds a stage on its
 * folder and sends the person through the menus, into a mission and back to the map. The other
 * loads and wins one level three times and compares how many components each load brought.
 */
#include <gtest/gtest.h>

#include "autoplay/menus/navigator.h"
#include "autoplay/playing/mission_player.h"
#include "autoplay/playing/progress.h"
#include "core/context/qv_project_context.h"
#include "core/save/save_manager.h"
#include "engine/scene/scenes.h"

namespace Quorvil::Autoplay {
namespace {

constexpr float LongEnough = 1800;

using Entries = std::vector<JsonPlayerPrefs::PlayerPref>;

// A coroutine keeps a reference parameter as a reference, so the person must outlive the routine.
// The test's local does, as the routine is made and run within one statement.
Routine FromMenuThroughAMission(Person& person, int mission) {
    Navigator navigator(person);
    co_await navigator.ReachMap();
    co_await navigator.FollowGuide();
    co_await navigator.Enter(mission);
    MissionPlayer player(person, Skill::Good);
    co_await player.Play();
    co_await navigator.ReachMap();
    co_await navigator.FollowGuide();
}

TEST(WholeGame, AHandEditedSaveSurvivesTheMapAndAMission) {
    const Entries cases[] = {
        {{"quorvil_skillpoints", "2147483647"},
         {"quorvil_last_level", "2147483647"},
         {"quorvil_settings", R"({"Height": 1e300, "Quality": 1e300, "Language": 1e300, "MusicVolume": 1e300})"},
         {"quorvil_upgrades", R"({"Data": {"Cannon": {"2": true, "99": true}}, "BoughtUpgrades": [{"Id": 99}]})"},
         {"quorvil_save", R"({"Levels": [{"Id": 1, "Open": true, "Finished": true, "Score": 1e300, "Rating": 1e300},
                                         {"Id": 1}, {"Id": 1e300, "Open": true, "Finished": true}],
                              "GlobalStatistics": {"Points": 1e300, "Killed": 1e300, "Time": 1e300}})"}},
        {{"quorvil_skillpoints", "-2147483648"},
         {"quorvil_last_level", "-2147483648"},
         {"quorvil_settings", R"({"Height": -1e300, "Rotation": -1e300, "Language": -1e300, "SfxVolume": -1e300})"},
         {"quorvil_save", R"({"Levels": [{"Id": -1e300, "Open": true, "Finished": true}, {"Id": 0},
                                         {"Id": 1, "Open": true, "Score": -1e300, "Rating": -1e300}]})"}},
        // The guide to the first upgrade is due, but the points for it are gone.
        {{"quorvil_last_level", "1"},
         {"quorvil_save", R"({"Levels": [{"Id": 1, "Open": true, "Finished": true, "Rating": 2}]})"}},
    };
    for (const Entries& entries : cases) {
        // Names a failing case by its first value, such as -2147483648, so each list needs at
        // least one entry.
        SCOPED_TRACE(entries.front().value);
        const TemporaryFolder folder;
        JsonPlayerPrefs save(folder.Path() / "save.json", false);
        save.playerPrefs = entries;
        save.Save();

        // Built once the save is on disk, so that the game starts from it, and declared after the
        // folder, so that it is destroyed first.
        Stage stage({.PlayerFolder = folder.Path()});
        Scenes::Load("MainMenu");
        Person person(stage);
        EXPECT_TRUE(stage.Run(FromMenuThroughAMission(person, 1), LongEnough));
    }
}

int ComponentsOfTheScene() {
    std::size_t count = 0;
    for (const SceneObject* root : Scenes::Roots()) {
        if (!root->IsPersistent()) count += root->GetAllInChildren<Component>(Inactive::Include).size();
    }
    return static_cast<int>(count);
}

TEST(WholeGame, ALevelIsLoadedAndWonThreeTimesInARow) {
    Stage stage({});
    PrepareProgress(1, true);
    Person person(stage);
    std::vector<int> sizes;
    for (int time = 0; time < 3; ++time) {
        Scenes::Load("level_1");
        // Counted before the mission is played, so that what appears during play does not blur the
        // comparison.
        sizes.push_back(ComponentsOfTheScene());
        MissionPlayer player(person, Skill::Good);
        ASSERT_TRUE(stage.Run(player.Play(), LongEnough));
        EXPECT_TRUE(player.Result().Won);
    }
    // A failed run has left the test at ASSERT_TRUE, so three sizes are present here. Loads of
    // 500, 512 and 512 would fail against 500, 500, 500.
    EXPECT_EQ(sizes, std::vector(3, sizes.front()));
}

}  // namespace
}  // namespace Quorvil::Autoplay
