/*
 * Puts creeps into a small arena and checks how they take damage, carry effects, move, die and are
 * used again. The fixture loads the arena for each test, which then spawns creeps, acts on them
 * directly and steps the game before it looks. Creeps come from a pool, so a reference outlives a
 * creep's removal and may later stand for a new life. Tests that care which life it is hold a
 * LivingCreep, which reads null once that life is over.
 */
#include "combat/creeps/creep_effect.h"
#include "combat/creeps/living_creep.h"
#include "core/events/events.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/navigation/path_follower.h"
#include "engine/physics/box_collider.h"
#include "engine/render/effects/particle_system.h"
#include "support/level_test.h"

namespace Quorvil {
namespace {

class Creep : public LevelTest {
protected:
    Creep() { LoadArena(); }

    static bool Shows(const CreepUnit& creep, std::string_view state) {
        // The effect's object may be switched off, so the search has to include inactive ones.
        return creep.Object().Find(state)->GetInChildren<ParticleSystem>(Inactive::Include)->IsEmitting();
    }

    /// Goes through the pool until this very instance comes out again.
    static void Respawn(CreepUnit& creep) {
        // The creep must have left play already, or the loop has nothing to wait for. Other
        // instances that come out first are removed again at once.
        while (true) {
            CreepUnit& next = SpawnCreep(creep.Object().Name());
            if (&next == &creep) return;
            next.Die(true, false);
        }
    }
};

TEST_F(Creep, ShieldTakesHitsBeforeHealth) {
    // The shield loses the hit times the multiplier, where 0 works like 1: a hit of 4 leaves 6 of
    // 10, and with a multiplier of 2 leaves 2. The hit that breaks it may take it below zero, 10 -
    // 2 * 8 = -6, and then costs health the plain 8, without the multiplier.
    const struct { float multiplier, hit, shieldLeft, hpLost; } cases[] = {{0, 4, 6, 0}, {2, 4, 2, 0}, {2, 8, -6, 8}};
    for (const auto& c : cases) {
        CreepUnit& creep = SpawnCreep("Aegis");
        creep.Shield.Set(10);
        creep.ApplyDamage(c.hit, c.multiplier, false);
        EXPECT_EQ(creep.Shield.Value(), c.shieldLeft);
        EXPECT_EQ(creep.MaxHp - creep.CurrentHp(), c.hpLost);
    }
}

TEST_F(Creep, ShieldGrowsBackAfterAQuietSpellAndIsSeenWhileItHolds) {
    CreepUnit& creep = SpawnCreep("Aegis");
    const Renderer& bubble = creep.Object().Find("Shield")->Require<Renderer>();
    // With the full shield as the multiplier, a hit of 1 takes the shield to exactly zero.
    creep.ApplyDamage(1, static_cast<float>(creep.MaxShield), false);
    // Just short of the delay, so nothing may have grown back yet.
    StepSeconds(creep.ShieldRestoreDelay - 0.1f);
    EXPECT_EQ(creep.Shield.Value(), 0);
    EXPECT_FALSE(bubble.IsEnabled());

    EXPECT_TRUE(StepUntil([&] { return creep.Shield.Value() == creep.MaxShield; }, 10));
    EXPECT_TRUE(bubble.IsEnabled());
}

TEST_F(Creep, AKillPaysOnceAndTheCreepLeavesPlayAMomentLater) {
    CreepUnit& creep = SpawnCreep();
    int deaths = 0;
    Events::Subscribe<CreepDied>(&creep, [&](const CreepDied& died) { deaths += died.WithDrone; });
    creep.ApplyDamage(1000, 1, true);
    // Lands on a creep that is already dead, and must not announce a second death.
    creep.ApplyDamage(1000, 1, true);
    EXPECT_EQ(deaths, 1);

    // The dead creep lies where it fell for a while and still counts as spawned. Its removal has
    // to come between 1.4 and 1.6 s after the kill.
    StepSeconds(1.4f);
    EXPECT_EQ(Creeps().SpawnedCount(), 1);
    EXPECT_TRUE(IsNear(creep.Position(), LaneStart, 0.02f));
    StepSeconds(0.2f);
    EXPECT_EQ(Creeps().SpawnedCount(), 0);
}

TEST_F(Creep, RemovedTwiceItIsTakenBackOnce) {
    CreepUnit& creep = SpawnCreep();
    int returns = 0;
    Creeps().Despawned.Subscribe(&creep, [&] { ++returns; });
    creep.Die(true, true);
    // A second return could let the pool hand the same instance to two users.
    creep.Die(true, true);
    EXPECT_EQ(returns, 1);
}

TEST_F(Creep, ANewLifeKeepsNothingOfTheLast) {
    CreepUnit& creep = SpawnCreep("Skimmer");
    const float height = creep.Model->LocalPosition().y;
    const LivingCreep firstLife = &creep;
    // Lasts 100 s, far beyond this life, so a slow that was not cleared would show in the speed at
    // the end.
    creep.ApplyEffect({CreepEffectType::Slow, 100, 0.5f});
    StepSeconds(creep.FloatDuration);
    // Makes sure that the model has really risen, or the check of its height in the next life
    // would prove nothing.
    ASSERT_GT(creep.Model->LocalPosition().y, height);
    creep.GameOver();
    Creeps().DespawnAll();

    Respawn(creep);
    // It is the same object at the same address, yet the old handle must not take the new life for
    // the old.
    EXPECT_EQ(firstLife.Get(), nullptr);
    EXPECT_EQ(creep.Model->LocalPosition().y, height);
    EXPECT_TRUE(creep.Animator->IsEnabled());
    StepSeconds(2);
    EXPECT_NEAR(Length(creep.Agent->Velocity()), creep.Speed, 0.02f);
}

TEST_F(Creep, HeadsForTheLastGoalThatIsNearerThanTheFirst) {
    std::vector<Ref<SceneObject>> goals;
    // The third goal, at x = 0.5, is the one expected. It is neither first nor last, so simply
    // taking either end of the list fails, and the fourth differs from the first by only 0.05.
    for (const float x : {2.4f, -2.0f, 0.5f, 2.35f}) {
        goals.emplace_back(&Scenes::Create("Goal"))->SetPosition({x, 0, 2});
    }
    // Rented straight from the pool, so that Setup can be given this test's own goals.
    CreepUnit& creep = Creeps().Rent(0);
    creep.Setup(Named("Spawner"), goals);
    StepSeconds(15);
    EXPECT_TRUE(IsNear(creep.Position(), goals[2]->Position(), 0.15f));
}

TEST_F(Creep, TheNewestSlowWinsAndPutsOutItsParticles) {
    CreepUnit& creep = SpawnCreep();
    creep.ApplyEffect({CreepEffectType::Slow, 10, 0.5f});
    // Lasts 1 s against the 10 s of the slow before it. The factors do not multiply: the speed is
    // 0.8 of normal, not 0.4, although the older slow was the stronger.
    creep.ApplyEffect({CreepEffectType::Electricity, 1, 0.8f});
    EXPECT_FLOAT_EQ(creep.Agent->MaxSpeed, creep.Speed * 0.8f);
    EXPECT_FLOAT_EQ(creep.Animator->Speed, creep.AnimationSpeed * 0.8f);
    EXPECT_TRUE(Shows(creep, "Slow"));

    StepSeconds(1.1f);
    // Back to full speed, with some 9 s of the first slow unspent: a replaced effect does not
    // return.
    EXPECT_EQ(creep.Agent->MaxSpeed, creep.Speed);
    EXPECT_FALSE(Shows(creep, "Slow"));
}

TEST_F(Creep, CorrosionReplacesBurningAndCanKill) {
    CreepUnit& creep = SpawnCreep();
    creep.ApplyEffect({CreepEffectType::Burning, 10, 30});
    creep.ApplyEffect({CreepEffectType::Corrosion, 1, 10});
    EXPECT_FALSE(Shows(creep, "Burning"));
    EXPECT_TRUE(Shows(creep, "Corrosion"));
    StepSeconds(2);
    // Only the corrosion's 10 may be missing. Burning was the stronger of the two and had 10 s to
    // run, so had it gone on, the loss would be larger.
    EXPECT_NEAR(creep.MaxHp - creep.CurrentHp(), 10, 0.3f);
    EXPECT_FALSE(Shows(creep, "Corrosion"));

    creep.ApplyEffect({CreepEffectType::Burning, 10, 1000});
    EXPECT_TRUE(StepUntil([&] { return creep.Dead; }, 1));
}

TEST_F(Creep, EveryGroundKindWalksToTheBaseWithinReachOfTheRailgun) {
    constexpr float BeamHeight = 0.47f;
    const auto& kinds = Service<Templates<CreepUnit>>().All;
    // Every kind reaches the base in turn, and the damage must not end the mission before the last
    // has walked.
    Game().Health = 10000;
    for (int id = 0; id < std::ssize(kinds); ++id) {
        const std::string& name = kinds[id]->Object().Name();
        // The id doubles as the index into the templates, so a kind out of place would be looked
        // up as another.
        ASSERT_EQ(kinds[id]->Id, id) << name;
        if (kinds[id]->StopHarvesters()) continue;

        CreepUnit& creep = SpawnCreep(name, LaneEnd - Vectors::Right * 1.6f);
        StepSeconds(0.5f);
        // The box has to span the beam: its top above 0.47 and its bottom almost on the ground.
        EXPECT_GT(creep.Collider->WorldBounds().Max.y, BeamHeight) << name;
        EXPECT_LT(creep.Collider->WorldBounds().Min.y, 0.1f) << name;
        // Allows the time for 2 units at full speed, though only 1.6 lie ahead: a creep with speed
        // 0.5 gets 4 s. An empty arena means that it has arrived.
        EXPECT_TRUE(StepUntil([] { return Creeps().SpawnedCount() == 0; }, 2 / creep.Speed)) << name;
    }
}

TEST_F(Creep, ARepairerMendsItsNeighboursButNoRepairer) {
    CreepUnit& repairer = SpawnCreep("Drone_Repairer");
    CreepUnit& colleague = SpawnCreep("Drone_Repairer");
    CreepUnit& near = SpawnCreep();
    // Stands down the lane, out of the repairers' reach; the other three share the default
    // starting place.
    CreepUnit& far = SpawnCreep("Crawler", LaneMiddle);
    for (CreepUnit* creep : {&repairer, &colleague, &near, &far}) creep->ApplyDamage(10, 1, false);
    StepSeconds(2.5f);
    EXPECT_TRUE(near.FullHp());
    // Still exactly 10 short, so a repairer mends neither itself nor its colleague.
    for (CreepUnit* creep : {&repairer, &colleague, &far}) EXPECT_EQ(creep->MaxHp - creep->CurrentHp(), 10);
}

TEST_F(Creep, ARepairerHumsOnlyWhileMendingAndUnpausedInAnyLevel) {
    CreepUnit& repairer = SpawnCreep("Drone_Repairer");
    Step(5);
    LoadArena();
    // The very instance from the first level is used in the second, so a hum that was tied to the
    // old level would fail here.
    Respawn(repairer);
    const AudioSource& hum = repairer.Object().Find("Aura")->Require<AudioSource>();
    CreepUnit& patient = SpawnCreep();
    Step(5);
    // The patient is unhurt, so having a neighbour is not enough to start the hum.
    EXPECT_FALSE(hum.IsPlaying());
    patient.ApplyDamage(40, 1, false);
    Step(2);
    EXPECT_TRUE(hum.IsPlaying());
    Game().Pause();
    Step(2);
    EXPECT_FALSE(hum.IsPlaying());
}

TEST_F(Creep, ABoosterHurriesAllButBossesAndForgetsThoseThatLeftPlay) {
    CreepUnit& booster = SpawnCreep("Booster");
    CreepUnit& crawler = SpawnCreep();
    CreepUnit& boss = SpawnCreep("Juggernaut");
    StepSeconds(1);
    EXPECT_GT(crawler.Agent->MaxSpeed, crawler.Speed * 1.2f);
    EXPECT_TRUE(Shows(crawler, "Boost"));
    EXPECT_EQ(boss.Agent->MaxSpeed, boss.Speed);

    // Holds the booster in place, so that the crawler's new spot in the middle of the lane stays
    // out of its reach.
    booster.SetStopped(true);
    crawler.Die(true, false);
    // The same instance comes back, so a booster that still remembered it from its last life would
    // go on hurrying it.
    Respawn(crawler);
    crawler.Agent->Teleport(LaneMiddle);
    StepSeconds(2);
    EXPECT_EQ(crawler.Agent->MaxSpeed, crawler.Speed);
}

TEST_F(Creep, AnEnemysTouchDestroysABuggyButABuggysDoesNot) {
    const int money = Game().Money.Value();
    const LivingCreep buggy = &SpawnCreep("Buggy");
    SpawnCreep("Buggy");
    StepSeconds(1);
    // Two buggies have shared one place for a second by now, and the first must have survived it.
    ASSERT_NE(buggy.Get(), nullptr);

    const LivingCreep enemy = &SpawnCreep("Crawler", buggy->Position());
    Step(3);
    EXPECT_EQ(buggy.Get(), nullptr);
    EXPECT_NE(enemy.Get(), nullptr);
    // A buggy lost to an enemy pays nothing.
    EXPECT_EQ(Game().Money.Value(), money);
}

TEST_F(Creep, AJammerSilencesTheTowerThatItPasses) {
    BuildTower();
    // Enough health to live through the tower's fire until it comes within reach.
    SpawnCreep("Jammer", LaneMiddle).Hp.Set(10000);
    EXPECT_TRUE(StepUntil([] { return Pad(1).Disabled(); }, 2));
}

}  // namespace
}  // namespace Quorvil
