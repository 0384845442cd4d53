/*
 * Feeds small maps drawn as text to the level format and checks both outcomes: the line and
 * wording of the error for a mistake, and the scene that a sound text becomes. The error cases
 * only parse and expand the text. The other tests boot the game, load the text as a scene, and
 * look at its objects, routes and colliders. Expected positions come from cells 0.75 m wide, with
 * the drawing centred on the origin and z falling from row to row.
 */
#include <gmock/gmock.h>

#include "core/content/hint.h"
#include "core/content/level_data.h"
#include "core/save/save_manager.h"
#include "engine/assets/descriptions.h"
#include "engine/physics/physics.h"
#include "match/drops/secret_item.h"
#include "support/level_test.h"

namespace Quorvil {
namespace {

/// The map's first row is on line 5.
std::string MissionText(std::initializer_list<const char*> rows, std::string_view rest = "Waves: [{1: 1 Crawler}]") {
    std::string text = "Format: Level\nMission: 2\nRegion: Canyon\nMap: |\n";
    for (const char* row : rows) text += fmt::format("  {}\n", row);
    return text.append(rest);
}

using LevelFormat = LevelTest;

TEST_F(LevelFormat, ReportsAMistakeWithItsLine) {
    const std::pair<std::string, const char*> cases[] = {
        {MissionText({"1 # A", ". . z"}), ":6: Map: the 'z' in column 3 is no map symbol"},
        {MissionText({"1 # A", ". . .", ". ."}), ":7: Map: this row has 2 cells, but the first has 3"},
        {MissionText({"1 # A", ". . A"}), ":6: Map: the 'A' in column 3 may be drawn only once"},
        {MissionText({"1################A"}), ":4: Map: it is 18 by 1 cells"},
        {MissionText({"2 # A"}), ":4: Map: there is no spawn point 1"},
        {MissionText({". . A", "1 # ."}), ":6: Map: the '1' in column 1 has no lane that leads to a goal"},
        {MissionText({"1 # X"}), ":5: Map: the '1' in column 1 has no lane that leads to a goal"},
        {MissionText({"1 A . B"}), ":5: Map: the 'B' in column 4 has no lane that leads to it"},
        {MissionText({"1 G", ". A"}), ":5: Map: the 'G' in column 2 must stand on a straight lane"},
        {MissionText({"1 A ?"}), ":5: Map: the '?' in column 3 needs its number"},
        {MissionText({"1 A"}, "Goals: {1: [B]}\nWaves: [{1: 1 Mite}]"), ":6: 1: the map has no goal B"},
        {MissionText({"1 A"}, "Waves:\n- {1: 1 Mite}\n- {2: 1 Mite}"), ":8: 2: expected Bonus, Hint, Hints or a spawn"},
        {MissionText({"1 A"}, "Waves:\n- {Bonus: 5}"), ":7: Waves: this wave has no creeps"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&text = text] { Descriptions::Expand(DataNode::Parse(text, "level")); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

TEST_F(LevelFormat, YieldsThePiecesWavesAndRules) {
    Boot();
    LoadScene("drawn", MissionText({"1 G # # A", ". o # . ?", "2 # # # B", "M . . . .", "F # X . @"}, R"(
Secret: 3
Goals: {2: [B]}
Rules: {StartMoney: 77}
Waves:
  - {1: 3 Mite, Hint: Mite, Hints: [Gate]}
  - {2: [2 Runner parallel, 1 Mite], F: 1 Buggy, Bonus: 9}
Children:
  Gate1: !remove
  Pad1: {Position: [5, 0, 5]}
)"));
    Step(2);

    EXPECT_EQ(Game().Money.Value(), 77);
    EXPECT_EQ(Game().Current->AssetName(), "Level2");
    EXPECT_TRUE(Game().StartDialogue);
    EXPECT_EQ(Named<SecretItem>("Secret").Id, SaveManager::EasterEggsIds[2]);
    EXPECT_EQ(Scenes::FindObject("Gate1"), nullptr);
    EXPECT_TRUE(IsNear(Named("Pad1").Position(), {5, 0, 5}));
    // M is in the first of five columns and the fourth of five rows, two cells left of the middle
    // and one below it: x = -2 * 0.75 and z = -1 * 0.75.
    EXPECT_TRUE(IsNear(Named("Miner1").Position(), {-1.5f, 0.1f, -0.75f}));
    EXPECT_TRUE(IsNear(Named("Spawner1").Forward(), Vectors::Right));
    EXPECT_TRUE(IsNear(Named("GoalA").Forward(), -Vectors::Right));
    EXPECT_TRUE(IsNear(Named("Player").Forward(), Normalized({-1, 0, 1})));

    const auto& spawners = Game().Spawners();
    ASSERT_EQ(spawners.size(), 3u);
    const auto goals = [&](int index) {
        std::string names;
        for (const auto& goal : spawners[index]->Goals()) names += goal->Name();
        return names;
    };
    // Spawner 1 has no entry under Goals and gets both goals it can reach, B by way of the # in
    // the second row. Spawner 2 is narrowed to B by its entry.
    EXPECT_EQ(goals(0), "GoalAGoalB");
    EXPECT_EQ(goals(1), "GoalB");
    EXPECT_EQ(goals(2), "GoalX");
    EXPECT_EQ(spawners[0]->Waves.at(0).Hint->AssetName(), "Mite");
    EXPECT_EQ(spawners[0]->Waves.at(0).AdditionalHints.size(), 1u);
    EXPECT_EQ(spawners[0]->Waves.at(1).MaxBonus, 9);
    // A spawner that sends nothing in a wave still holds an entry for it, so one index means the
    // same wave for spawners 1 and 2.
    EXPECT_EQ(spawners[0]->Waves.at(1).TotalCreeps(), 0);
    EXPECT_EQ(spawners[1]->Waves.at(0).TotalCreeps(), 0);
    EXPECT_EQ(spawners[1]->Waves.at(1).TotalCreeps(), 3);
}

TEST_F(LevelFormat, CreepsFollowTheLaneRoundBendsAndOverBridges) {
    Boot();
    LoadScene("drawn", MissionText({"1 # # # .", ". . ~ # ~", "A # # # ."}));
    Step(2);
    const CreepUnit& creep = SpawnCreep("Runner", Named("Spawner1").Position());
    // The lane bends in the fourth of five columns, at x = 1 * 0.75. A creep that cut straight
    // down from 1 to A would stay near -1.5.
    float furthest = -Infinity;
    EXPECT_TRUE(StepUntil([&] {
        furthest = std::max(furthest, creep.Position().x);
        return Game().Health < Game().StartHp;
    }));
    EXPECT_NEAR(furthest, 0.75f, 0.3f);
}

TEST_F(LevelFormat, BuildingsAndCliffsBlockSightAndTheGroundStopsShots) {
    Boot();
    LoadScene("drawn", MissionText({"1 # A", ". . .", "H ^ %"}));
    // Each line crosses the middle of the bottom row, z = -0.75, about 0.47 m up, so H and % must
    // block at that height and ^ must not.
    const struct {
        float x;
        bool blocked;
    } columns[] = {{-0.75f, true}, {0, false}, {0.75f, true}};
    for (const auto& [x, blocked] : columns) {
        EXPECT_EQ(Physics::Linecast({x, 0.5f, -1.5f}, {x, 0.4f, 0.75f}, LayerMask::Of({"Buildings"})).has_value(),
                  blocked);
    }
    // A lane point at height 0, an open cell at 0.1, and a point far outside the drawing, whose
    // edge is 1.125 m from the centre.
    for (const Vec3 ground : {Vec3(0, 0, 0.75f), Vec3(0.1f, 0.1f, 0), Vec3(9, 0.1f, -4)}) {
        const auto hit = Physics::Raycast({ground + Vectors::Up, -Vectors::Up}, 2, LayerMask::Of({"Ground"}));
        ASSERT_TRUE(hit);
        EXPECT_TRUE(IsNear(hit->Point, ground, 0.002f));
    }
}

}  // namespace
}  // namespace Quorvil
