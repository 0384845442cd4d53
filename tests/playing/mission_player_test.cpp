#include "autoplay/playing/mission_player.h"

#include <gtest/gtest.h>

#include "autoplay/playing/progress.h"
#include "engine/platform/files.h"
#include "engine/scene/scenes.h"

namespace Quorvil::Autoplay {
namespace {

MissionResult PlayWorkout(Skill skill) {
    constexpr int Mission = 14;
    constexpr float MaxSeconds = 900;

    StageOptions options;
    options.DataFolders = Files::InstalledDataFolders();
    options.DataFolders.push_back(options.DataFolders.front().parent_path() / "test-data");
    Stage stage(options);
    PrepareProgress(Mission, true);
    Scenes::Load("workout_14");
    Person person(stage);
    MissionPlayer player(person, skill);
    EXPECT_TRUE(stage.Run(player.Play(), MaxSeconds));
    return player.Result();
}

/// The stars that the game must give for the health left of the workout's 1,000.
int StarsFor(int health) {
    return health == 1000 ? 3 : health > 500 ? 2 : 1;
}

int Total(const MissionResult& result, int ToolUse::*tool) {
    int total = 0;
    for (const WaveReport& wave : result.Reports) total += wave.Tools.*tool;
    return total;
}

TEST(ScriptedPlayer, WinsWithEveryToolThroughInputAlone) {
    const MissionResult result = PlayWorkout(Skill::Good);
    EXPECT_TRUE(result.Won);
    EXPECT_EQ(result.Stars, StarsFor(result.Health)) << result.Line();
    EXPECT_GT(Total(result, &ToolUse::GunKills), 0);
    EXPECT_GT(Total(result, &ToolUse::ChargedShots), 0);
    EXPECT_GT(Total(result, &ToolUse::Crates), 0);
    EXPECT_GT(Total(result, &ToolUse::Mined), 0);
    EXPECT_GT(Total(result, &ToolUse::Strikes), 0);
    EXPECT_GT(Total(result, &ToolUse::Bombs), 0);
    EXPECT_EQ(Total(result, &ToolUse::Gates), 1);
}

TEST(ScriptedPlayer, ShootsDownDronesWithNoTowerToHelp) {
    const MissionResult result = PlayWorkout(Skill::GunOnly);
    EXPECT_EQ(Total(result, &ToolUse::DronesDowned), 6);
    EXPECT_EQ(Total(result, &ToolUse::Mined) + Total(result, &ToolUse::Gates), 0);
}

}  // namespace
}  // namespace Quorvil::Autoplay
