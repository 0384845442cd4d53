/*
 * Checks that drones reach the player, trouble the gun without locking it for good, pay when shot
 * and stop all motion once removed. Each test loads its own arena and steps through simulated
 * time. The first runs both on the flat screen and with a fake headset, which has to be attached
 * before the arena loads because the player's rig chooses its input when it starts.
 */
#include "match/drops/drop_factory.h"
#include "match/gun/ship_controller.h"
#include "match/rig/qv_player.h"
#include "support/fake_headset.h"
#include "support/level_test.h"

namespace Quorvil {
namespace {

class Drone : public LevelTest {};

class DroneInEitherMode : public Drone, public testing::WithParamInterface<bool> {};

TEST_P(DroneInEitherMode, ComesToThePlayerAndHitsTheGunNowAndThen) {
    if (GetParam()) FakeHeadset::Attach();
    LoadArena();
    ShipController& gun = Service<QVPlayer>().Ship();
    int hits = 0;
    // A change that brings the energy to exactly zero counts as a hit.
    gun.CurrentEnergy.Subscribe(&gun, [&](float energy) { hits += energy == 0; });

    for (const char* kind : {"Wasp", "Hornet"}) {
        hits = 0;
        const CreepUnit& drone = SpawnCreep(kind);
        StepSeconds(10);
        int framesFree = 0;
        // Four minutes of play; with a FrameTime of 1/60 that would be 14,400 frames. The gun must
        // be free in more than half of them.
        const int frames = RoundToInt(240 / FrameTime);
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            framesFree += !gun.Overheat.Value();
        }
        EXPECT_LT(Distance(drone.Position(), Service<QVPlayer>().Position()), 2.4f) << kind;
        EXPECT_GT(hits, 0) << kind;
        EXPECT_GT(framesFree, frames / 2) << kind;
        // Clears the field, so that the next kind is measured alone.
        Creeps().DespawnAll();
    }
}

INSTANTIATE_TEST_SUITE_P(FlatAndHeadset, DroneInEitherMode, testing::Bool());

TEST_F(Drone, FliesBeforeThePlayerHasInput) {
    // A rig that has not started has not chosen its input.
    LoadArena({.Objects = "Player: {QVPlayer: {Enabled: false}}"});
    const CreepUnit& drone = SpawnCreep("Wasp");
    StepSeconds(10);
    EXPECT_LT(Distance(drone.Position(), Service<QVPlayer>().Position()), 2.4f);
}

TEST_F(Drone, TheTakeOffEndsWithItsRemoval) {
    LoadArena();
    CreepUnit& drone = SpawnCreep("Wasp");
    // Stops in the middle of the take-off, so that the removal has a motion to cut short.
    StepSeconds(0.5f);
    Creeps().DespawnAll();
    StepSeconds(2);
    // A take-off that ran on for these 2 s would have moved the pooled object away from zero.
    EXPECT_EQ(drone.Object().LocalPosition(), Vectors::Zero);
}

TEST_F(Drone, PaysButLeavesNoCrateAndKeepsNoMinerWorking) {
    LoadArena();
    // Makes a crate certain for creeps that can leave one, so finding none below is not luck.
    Service<DropFactory>().DropChance = 1;
    const int money = Game().Money.Value();
    CreepUnit& drone = SpawnCreep("Hornet");
    // The drone is in play alone here, and it takes the second creep to make mining possible.
    EXPECT_FALSE(Creeps().CanMine);
    SpawnCreep();
    EXPECT_TRUE(Creeps().CanMine);

    drone.ApplyDamage(1000, 1, false);
    StepSeconds(2);
    EXPECT_EQ(Game().Money.Value(), money + drone.MoneyReward);
    EXPECT_EQ(Scenes::Find<Drop>(), nullptr);
    // The one left is the second creep; the drone must be gone.
    EXPECT_EQ(Creeps().SpawnedCount(), 1);
}

}  // namespace
}  // namespace Quorvil
