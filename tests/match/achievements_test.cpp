/*
 * Earns the achievements one after another in a single arena and checks that each stays locked
 * until its last deed. The fixture's helpers each carry out one deed, mostly through the real
 * weapons, miners and upgrades, and a table pairs each name with a count and a helper. The arena
 * isn't reloaded between rows, so deeds carry over and the order of the rows matters.
 */
#include "support/achievements.h"

#include <gmock/gmock.h>

#include "combat/mining/miner.h"
#include "core/save/save_manager.h"
#include "match/drops/drop_factory.h"
#include "match/drops/secret_item.h"
#include "match/upgrades/upgrade_graph.h"
#include "support/armed_test.h"

namespace Quorvil {
namespace {

using testing::Contains;
using testing::Not;

/// Each achievement is a number of deeds. All but the last of them must leave it locked.
class Achievements : public ArmedTest {
protected:
    static void ShootDown(CreepUnit& creep) { creep.ApplyDamage(1e6f, 1, true); }

    // Clears the creep at once, so that hundreds of kills in a row don't fill the lane.
    void KillWithTheGun(Vec3 position) {
        ShootDown(SpawnCreep("Crawler", position));
        Creeps().DespawnAll();
    }

    // Charges first and spawns the drones afterwards, so that they are fresh when the shot is
    // released. Their routines are stopped to keep them in place, and with 1 health any splash
    // kills them. Five drones stand from -0.2 to 0.2 around the aim, four from -0.2 to 0.1.
    void SplashDrones(int count) {
        constexpr Vec3 Swarm{0, 1.2f, 2};
        AimAt(Swarm);
        InputFeed::Press(Trigger);
        StepSeconds(3);
        for (int i = 0; i < count; ++i) {
            CreepUnit& drone = SpawnCreep("Wasp");
            drone.StopAllRoutines();
            drone.Object().SetPosition(Swarm + Vectors::Right * (0.1f * static_cast<float>(i - 2)));
            drone.Hp.Set(1);
        }
        InputFeed::Release(Trigger);
        EXPECT_TRUE(StepUntil([] { return Creeps().SpawnedCount() == 0; }, 5));
    }

    void FireAStrike() {
        AimAt(LaneMiddle);
        // Money and cooldown are reset for each strike, so that fifty can follow one another
        // without earning or waiting.
        Game().Money.Set(Weapons().Strike.Cost);
        Weapons().Strike.Cooldown = false;
        Hold(Key::Q, 2);
        StepSeconds(Weapons().Strike.Delay() + 1);
    }

    // The arena's miner holds 2500 and digs 2500 a second, so a load is ready quickly and two
    // loads bring 5000.
    void MineOneLoad() {
        Miner& miner = Named<Miner>("Site");
        Game().Money.Set(miner.Price());
        miner.Build();
        StandingCreep();
        EXPECT_TRUE(StepUntil([&] { return miner.IsFull(); }, 300));
        miner.OnClick();
        Creeps().DespawnAll();
    }

    // One object serves for all ten secrets. A shot secret turns inactive, so it is switched on
    // again and given the next id before each hit.
    static void FindSecret(int index) {
        auto& item = Named<SecretItem>("Mug");
        item.Object().SetActive(true);
        item.Id = SaveManager::EasterEggsIds.at(index);
        item.ApplyDamage(1, 1, true);
    }

    void CompleteGraph(int index) {
        const char* name = std::array{"BaseFixing", "PathBlocker", "CrystalCollector"}.at(index);
        Service<UpgradeManager>().SetLevel(Missions::Count - 1);
        for (const Node* node : Service<UpgradeManager>().GetGraph(name).Nodes) Buy(name, node->Id);
    }
};

TEST_F(Achievements, EachIsEarnedByItsLastDeedAndNoSooner) {
    // Without the DroneGun upgrade a long press doesn't charge the gun, and SplashDrones would
    // have no splash.
    Buy("DroneGun");
    Buy("SuperweaponA");
    LoadArena({.Waves = "~, ~",
               .Objects = "Mug: {Extends: Prefabs/Level/Secret, With: {Id: any}, Position: [9, 0, 9]}, "
                          "Site: {Extends: Prefabs/Level/Miner, Position: [-3, 0.1, 0], "
                          "Miner: {ContainerSize: 2500, ResourcesPerSecond: 2500}}"});
    // The first kill is too far from the base to count. Only the second, at the end of the lane,
    // may unlock the achievement.
    const auto killNearBase = [&](int deed) { KillWithTheGun(deed == 0 ? LaneMiddle : LaneEnd); };
    // The row with 500 - 2 relies on the two gun kills of the row above it: 2 + 498 = 500. Moving
    // either row or adding gun kills before them shifts the count.
    const struct {
        const char* name;
        int deeds;
        std::function<void(int)> perform;
    } achievements[] = {
        {"LAST_MAN_STANDING", 1, [&](int) { PlayWave(); }},
        {"YOU_SHALL_NOT_PASS", 2, killNearBase},
        {"WHO_NEEDS_THESE_TURRETS", 500 - 2, [&](int) { KillWithTheGun(LaneStart); }},
        {"FREEBIE_LOVER", 100, [](int) { Service<DropFactory>().Get().ApplyDamage(1, 1, true); }},
        {"ONE_PUNCH", 2, [&](int deed) { SplashDrones(4 + deed); }},
        {"SOWER_OF_CHAOS", 50, [&](int) { FireAStrike(); }},
        {"TREASURER", 2, [&](int) { MineOneLoad(); }},
        {"SCOOPER", 3, [&](int pad) { BuildTower(0, 2, pad); }},
        {"COLLECTOR", 10, FindSecret},
        {"SENIOR_ENGINEER", 3, [&](int graph) { CompleteGraph(graph); }},
    };
    // Kills must leave no crates behind, so that only the hundred taken from the factory are shot.
    Service<DropFactory>().DropChance = 0;
    for (const auto& [name, deeds, perform] : achievements) {
        // The wave played in the first row ends the fight, so the state is put back before each
        // row.
        Game().CurrentMode.Set(GameState::Fighting);
        // For a single deed this loop doesn't run, and the check below sees the achievement before
        // anything was done for it.
        for (int deed = 0; deed < deeds - 1; ++deed) perform(deed);
        EXPECT_THAT(UnlockedAchievements(), Not(Contains(name)));
        perform(deeds - 1);
        EXPECT_THAT(UnlockedAchievements(), Contains(name));
    }
}

}  // namespace
}  // namespace Quorvil
