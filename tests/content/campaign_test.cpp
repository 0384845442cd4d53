/*
 * Reads the missions as data, without playing them, and checks that together they make a complete
 * campaign that can be won. The first two tests gather facts over many missions and compare the
 * totals: modes, regions, maps, secrets, and the order in which creeps and their hint cards
 * appear. The other two look at one mission at a time, at its own number and scene, its repeating
 * waves and its money. The tutorial has stricter limits, worked out from the costs and damage in
 * the prefabs.
 */
#include <gmock/gmock.h>

#include "core/content/hint.h"
#include "core/content/level_data.h"
#include "core/save/save_manager.h"

#include "match/upgrades/upgrade_graph.h"
#include "support/content_test.h"

namespace Quorvil {
namespace {

using Campaign = ContentTest;

TEST_F(Campaign, HasEveryModeRegionAndSecretItemAndNoMapTwice) {
    std::map<GameMode, int> modes;
    std::set<std::string> regions;
    std::set<std::string> maps;
    // A list and not a set, so that a secret placed in two missions fails the comparison below.
    std::vector<std::string> secrets;
    int glitches = 0;
    for (int mission = 0; mission < Missions::Count; ++mission) {
        ++modes[RulesOf(mission).Mode];
        regions.insert(Assets::ReadData(SceneOf(mission))["Region"].AsString());
        maps.insert(Assets::ReadData(SceneOf(mission))["Map"].AsString());
        Visit(Descriptions::OfFile(SceneOf(mission)), [&](const DataNode& node) {
            if (node.Key() == "SecretItem") secrets.push_back(node["Id"].AsString());
            if (node.Key() == "GunDisplay") glitches += node["Glitch"].AsBool();
        });
    }
    EXPECT_GT(modes[GameMode::Classic], Missions::Count / 2);
    EXPECT_GE(modes[GameMode::Hack], 3);
    EXPECT_GE(modes[GameMode::Farm], 3);
    EXPECT_GE(modes[GameMode::Buggy], 2);
    EXPECT_GE(regions.size(), 4u);
    // A set drops repeats, so it is as large as the number of missions only if no two share a map.
    EXPECT_EQ(std::ssize(maps), Missions::Count);
    EXPECT_EQ(glitches, 1);
    EXPECT_THAT(secrets, testing::UnorderedElementsAreArray(SaveManager::EasterEggsIds));
    EXPECT_TRUE(RulesOf(Missions::Count - 1).SuccessTimeline);
}

TEST_F(Campaign, EachCreepHasItsCardBeforeItComesAndEachCardIsShownOnce) {
    std::map<int, std::string> strangers;
    for (const CreepUnit* creep : Assets::LoadAll<CreepUnit>("Prefabs/Creeps")) {
        const std::string& name = creep->Object().Name();
        // Cuts off a prefix: Drone_Repairer looks for the card Repairer. Without an underscore
        // find returns npos, and npos + 1 wraps to 0, which keeps the whole name.
        strangers[creep->Id] = "Data/Hints/" + name.substr(name.find('_') + 1);
    }
    // A multiset, because the count of each card matters at the end: 0 means never shown and 2
    // means shown twice.
    std::multiset<std::string> shown;
    for (int mission = 1; mission < Missions::Count; ++mission) {
        const auto& spawners = RulesOf(mission).Spawners();
        for (std::size_t index = 0; index < spawners.front()->Waves.size(); ++index) {
            // The first spawner's waves carry the cards for all spawners. They are noted before
            // the creeps are looked at, so a card shown with the creep's own wave is in time.
            const Wave& control = spawners.front()->Waves[index];
            if (control.Hint) shown.insert(control.Hint->AssetPath());
            for (const Hint* hint : control.AdditionalHints) shown.insert(hint->AssetPath());
            for (const Spawner* spawner : spawners) {
                // at() throws if a spawner has fewer waves than the first one.
                for (const WaveEntry& entry : spawner->Waves.at(index).SubWaves) {
                    // Taking the creep out means that only its first appearance is checked; later
                    // the handle is empty and the check passes. The message reads the handle only
                    // on failure, when it is not empty.
                    const auto stranger = strangers.extract(entry.Creep);
                    EXPECT_TRUE(!stranger || shown.contains(stranger.mapped()))
                        << "wave " << index + 1 << " of mission " << mission << " needs " << stranger.mapped();
                }
            }
        }
    }
    EXPECT_THAT(strangers, testing::IsEmpty()) << "they never come";

    for (const std::string& graph : GameFiles("Data/Upgrades")) {
        for (const Node* node : Assets::Load<UpgradeGraph>(graph).Nodes) {
            // Cards that come with upgrades count as shown too, but only where the upgrade costs
            // something.
            if (node->Hint && node->Cost > 0) shown.insert(node->Hint->AssetPath());
        }
    }
    std::set<std::string> ids;
    for (const std::string& card : GameFiles("Data/Hints")) {
        EXPECT_EQ(shown.count(card), 1u) << card;
        // insert reports false for an Id that another card already has.
        EXPECT_TRUE(ids.insert(Assets::ReadData(card)["Id"].AsString()).second) << card << " would count as seen";
    }
}

TEST_F(Campaign, EachMissionKnowsItselfAndCanBeWon) {
    for (int mission = 0; mission < Missions::Count; ++mission) {
        SCOPED_TRACE(SceneOf(mission));
        const GameManager& rules = RulesOf(mission);
        EXPECT_EQ(rules.Current->Number(), mission);
        EXPECT_EQ(rules.Current->SceneToLoad, Missions::SceneName(mission));
        EXPECT_EQ(rules.StartDialogue != nullptr, mission != Missions::Tutorial);
        // The rules below are about waves that repeat, which Classic missions are not tested for.
        if (rules.Mode == GameMode::Classic) continue;

        const std::vector<Wave>& waves = rules.Spawners().front()->Waves;
        // RepeatFrom counts from 1: with 5 waves and a value of 3, the span below starts at index
        // 2 and covers waves 3 to 5. It has to be asserted, since 0 or too large a value would put
        // the span out of bounds.
        ASSERT_THAT(rules.RepeatFrom, testing::AllOf(testing::Ge(1), testing::Le(std::ssize(waves))));
        bool buggiesKeepComing = false;
        for (const Spawner* spawner : rules.Spawners()) {
            for (const Wave& wave : std::span(spawner->Waves).subspan(rules.RepeatFrom - 1)) {
                buggiesKeepComing |= std::ranges::count(wave.SubWaves, CreepUnit::HackingId, &WaveEntry::Creep) > 0;
            }
        }
        // Checked in both directions: buggies must be among the repeating waves in Buggy mode and
        // must not be in the other modes tested here.
        EXPECT_EQ(buggiesKeepComing, rules.Mode == GameMode::Buggy);
        EXPECT_TRUE(rules.Mode != GameMode::Hack || rules.HackSpeed > 0);
        EXPECT_TRUE(rules.Mode != GameMode::Farm || rules.RequiredMoney >= 2 * rules.StartMoney);
    }
}

TEST_F(Campaign, TheTutorialCannotBeLostOrRunOutOfMoney) {
    const GameManager& rules = RulesOf(Missions::Tutorial);
    EXPECT_EQ(rules.Object().Root().GetAllInChildren<Platform>().size(), 1u);

    const auto& cannon = Assets::Load<TowerBase>("Prefabs/Towers/Cannon1");
    const DataNode weapons = Described(SceneOf(Missions::Tutorial), "SuperWeaponController");
    const auto& crawler = Assets::Load<CreepUnit>("Prefabs/Creeps/Crawler");
    const std::vector<Wave>& waves = rules.Spawners().front()->Waves;
    ASSERT_EQ(waves.size(), 2u);
    for (const Wave& wave : waves) {
        ASSERT_EQ(wave.SubWaves.size(), 1u) << "a gap would end the wave";
        EXPECT_EQ(wave.SubWaves[0].Creep, crawler.Id);
        EXPECT_LT(wave.SubWaves[0].SpawnDelay, 5);
    }
    // The base survives even if the whole first wave gets through.
    EXPECT_LT(waves[0].TotalCreeps() * crawler.Damage, rules.StartHp);
    for (const char* weapon : {"Strike", "CorrosionBomb"}) {
        // The money covers the cannon, its upgrade and one use of either weapon, though not
        // necessarily of both.
        EXPECT_GE(rules.StartMoney, cannon.Cost + cannon.Next->Cost + weapons[weapon]["Cost"].AsInt());
        // The weapon must be ready again before half of the second wave's time has passed: with 20
        // creeps at an interval of 2, in less than 20 s.
        EXPECT_LT(weapons[weapon]["CooldownDuration"].AsFloat(), waves[1].TotalCreeps() * crawler.Interval / 2);
    }
}

}  // namespace
}  // namespace Quorvil
