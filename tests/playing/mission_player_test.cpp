#include "autoplay/playing/mission_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "autoplay/playing/progress.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/controls/button.h"
#include "engine/platform/files.h"
#include "engine/scene/scenes.h"

namespace Quorvil::Autoplay {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr int Mission = 14;

/// The test data, and a folder of scenes that a test writes beside it.
class TestScenes {
public:
    StageOptions Options() const {
        StageOptions options;
        options.DataFolders = Files::InstalledDataFolders();
        options.DataFolders.push_back(TestData());
        options.DataFolders.push_back(_written.Path());
        return options;
    }

    /// The scene is scored as the workout's mission.
    std::string Write(std::string_view name, std::string_view text) const {
        std::string scene = fmt::format("{}_{}", name, Mission);
        fs::create_directories(_written.Path() / "Scenes");
        Files::Replace(_written.Path() / "Scenes" / (scene + ".yaml"), text);
        return scene;
    }

    /// The workout's map and sites, with these rules and waves in place of its own.
    std::string WriteWorkout(std::string_view name, std::string_view rulesAndWaves) const {
        const std::string workout = Workout();
        return Write(name, workout.substr(0, workout.find("Rules:")).append(rulesAndWaves));
    }

    /// The workout with these objects in it.
    std::string WriteWith(std::string_view name, std::string_view children) const {
        return Write(name, Workout() + "Children:\n" + std::string(children));
    }

    /// The workout with a flat panel through the middle of a site, so that it cannot be pointed at from anywhere.
    std::string WriteCovered(std::string_view site) const {
        return WriteWith("covered", fmt::format(R"(  {}:
    Children:
      Cover:
        Extends: Prefabs/Widgets/Canvas
        With: {{Size: [600, 600]}}
        Position: [0, 0.26, 0]
        Rotation: [90, 0, 0]
        Children:
          Panel: {{Extends: Prefabs/Widgets/Panel, With: {{Size: [600, 600]}}}}
)",
                                                site));
    }

private:
    static fs::path TestData() { return Files::InstalledDataFolders().front().parent_path() / "test-data"; }
    static std::string Workout() { return Files::Read(TestData() / "Scenes/workout_14.yaml"); }

    TemporaryFolder _written;
};

struct Played {
    bool Passed = false;  ///< To the end, with no error logged.
    std::string Error;    ///< The first logged.
    MissionResult Result;
};

Played Play(const TestScenes& scenes, const std::string& scene, Skill skill, bool upgrades = true) {
    constexpr float MaxSeconds = 900;

    Stage stage(scenes.Options());
    PrepareProgress(Mission, upgrades);
    Scenes::Load(scene);
    Person person(stage);
    MissionPlayer player(person, skill);
    const bool passed = stage.Run(player.Play(), MaxSeconds);
    return {passed, stage.FirstError(), player.Result()};
}

MissionResult PlayWorkout(Skill skill) {
    const Played played = Play(TestScenes(), "workout_14", skill);
    EXPECT_TRUE(played.Passed) << played.Error;
    return played.Result;
}

/// The stars that the game must give for the health left of what the mission started with.
int StarsFor(const MissionResult& result) {
    return result.Health == result.StartHealth ? 3 : 2 * result.Health > result.StartHealth ? 2 : 1;
}

int Total(const MissionResult& result, int ToolUse::*tool) {
    int total = 0;
    for (const WaveReport& wave : result.Reports) total += wave.Tools.*tool;
    return total;
}

TEST(ScriptedPlayer, WinsWithEveryToolThroughInputAlone) {
    const MissionResult result = PlayWorkout(Skill::Good);
    EXPECT_TRUE(result.Won);
    EXPECT_EQ(result.StartHealth, 1000);
    EXPECT_EQ(result.Stars, StarsFor(result)) << result.Line();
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

TEST(ScriptedPlayer, ReportsTheStarsThatTheGameGivesForTheHealthLeft) {
    // Two crawlers of 5 damage each reach the base, which has no repairs.
    const struct {
        int StartHealth;
        int Stars;
    } cases[] = {{1000, 2}, {21, 2}, {20, 1}};
    for (const auto& [startHealth, stars] : cases) {
        const TestScenes scenes;
        const std::string scene = scenes.WriteWorkout(
            "leaking", fmt::format("Rules: {{StartHp: {}}}\nWaves:\n  - {{1: 2 Crawler}}\n", startHealth));
        const Played played = Play(scenes, scene, Skill::Idle, false);
        const MissionResult& result = played.Result;
        EXPECT_TRUE(played.Passed) << played.Error;
        EXPECT_TRUE(result.Won) << result.Line();
        EXPECT_EQ(result.StartHealth, startHealth);
        EXPECT_EQ(StarsFor(result), stars) << result.Line();
        EXPECT_EQ(result.Stars, StarsFor(result)) << result.Line();
    }
}

TEST(ScriptedPlayer, FailsOnAGateOrMinerThatItCannotPointAt) {
    const struct {
        const char* Site;
        const char* Complaint;
    } cases[] = {{"Gate1", "cannot open the menu of"}, {"Miner1", "cannot build"}};
    for (const auto& [site, complaint] : cases) {
        const TestScenes scenes;
        const Played played = Play(scenes, scenes.WriteCovered(site), Skill::Good);
        EXPECT_FALSE(played.Passed) << site;
        EXPECT_THAT(played.Error, HasSubstr(complaint)) << site;
    }
}

/// Where a board with one button goes, as seen from the player's eyes when the mission starts.
enum class Spot { Below, Covered, Circling };

/// Points at the button and clicks it as a person would. Passed only if the button took the click.
Played ClickOnBoard(Spot spot) {
    constexpr float MaxSeconds = 30;
    constexpr int CirclingSpeed = 40;  // Degrees a second.

    const TestScenes scenes;
    std::string board = fmt::format(R"(  Pivot:
    AutoRotate: {{Speed: {}, RotateOnX: false, RotateOnZ: false}}
    Children:
      Board:
        Extends: Prefabs/Widgets/Canvas
        With: {{Size: [400, 400]}}
        Children:
          Target: {{Extends: Prefabs/Widgets/Button, With: {{Size: [300, 300]}}}}
)",
                                    spot == Spot::Circling ? CirclingSpeed : 0);
    if (spot == Spot::Covered) board += "          Cover: {Extends: Prefabs/Widgets/Panel, With: {Size: [400, 400]}}\n";
    Stage stage(scenes.Options());
    PrepareProgress(Mission, true);
    Scenes::Load(scenes.WriteWith("board", board));
    stage.Step();

    const Vec3 eyes = Body::Head().Position();
    if (spot == Spot::Circling) {
        // Round the eyes, with the pointer some 2.5 degrees behind.
        Ref(Scenes::FindObject("Pivot"))->SetPosition(eyes);
        Ref(Scenes::FindObject("Board"))->SetLocalPosition({0, 0, 1.5f});
    } else {
        // Face up, with its middle 85 degrees down: a look down stops at 80, which still lands on the button.
        Ref(Scenes::FindObject("Board"))->SetPosition(eyes + Vec3(0, -0.5f, 0.04f));
        Ref(Scenes::FindObject("Board"))->SetRotation(Euler(90, 0, 0));
    }
    bool clicked = false;
    const Tracked listener;
    Ref(Scenes::FindObject("Board/Target"))->Require<Button>().Clicked.Subscribe(&listener, [&] { clicked = true; });

    Person person(stage);
    const bool passed = stage.Run(person.Click("Board/Target"), MaxSeconds);
    return {passed && clicked, stage.FirstError(), {}};
}

TEST(ScriptedPlayer, ClicksAButtonThatThePointerRestsOnAndSaysWhyItCannot) {
    const struct {
        Spot Where;
        const char* Error;  ///< Empty where the click is taken.
    } cases[] = {
        {Spot::Below, ""},
        {Spot::Covered, "cannot click Pivot/Board/Target (Button); the pointer is on Pivot/Board/Cover"},
        {Spot::Circling, "cannot click Pivot/Board/Target (Button); the pointer is on it but does not settle"},
    };
    for (const auto& [where, error] : cases) {
        const Played played = ClickOnBoard(where);
        EXPECT_EQ(played.Passed, *error == 0) << played.Error;
        EXPECT_THAT(played.Error, HasSubstr(error));
    }
}

/// Logs an error as the game ends.
class Complainer : public Component {
    void OnDestroy() override { Log::Error("gone"); }
};
REGISTER_TYPE(Complainer);

TEST(ScriptedPlayer, FailsIfItsPlayFailedOrAnErrorIsLoggedAsTheGameEnds) {
    const struct {
        bool Played;
        const char* Scene;
        int ExitCode;
        const char* Error;
    } cases[] = {
        {true, "Children: {}\n", EXIT_SUCCESS, ""},
        {false, "Children: {}\n", EXIT_FAILURE, ""},
        {true, "Children: {Complainer: {Complainer: {}}}\n", EXIT_FAILURE, "gone"},
    };
    for (const auto& [played, scene, exitCode, error] : cases) {
        const TestScenes scenes;
        Stage stage(scenes.Options());
        Scenes::Load(scenes.Write("ending", scene));
        for (int frame = 0; frame < 3; ++frame) stage.Step();
        ASSERT_EQ(stage.Errors(), 0);
        EXPECT_EQ(stage.ExitCode(played), exitCode) << scene;
        EXPECT_EQ(stage.FirstError(), error);
    }
}

}  // namespace
}  // namespace Quorvil::Autoplay
