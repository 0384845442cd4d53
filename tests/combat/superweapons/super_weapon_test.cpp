/*
 * Charges the two superweapons through simulated key presses and checks when they fire, what they
 * cost and what they leave behind. Arm brings both to the same starting point: bought, off
 * cooldown, aimed at the lane and in a fight. From there a test holds a key and lets go, then
 * looks at the money, the cooldown and the creeps. The cases where nothing may fire share one
 * flag, UsedSuperweapon, which would stay set after a single shot.
 */
#include "engine/render/effects/projector.h"
#include "support/armed_test.h"

namespace Quorvil {
namespace {

class SuperWeapons : public ArmedTest {
protected:
    static constexpr Key StrikeKey = Key::Q;
    static constexpr Key BombKey = Key::E;
    // Long enough to fire when the key is let go; 0.7 s is used below as a charge that is too
    // short.
    static constexpr float FullCharge = 0.9f;
    static constexpr int Funds = 1000;

    /// Both weapons ready, in a fight without a wave, aimed at the middle of the lane.
    void Arm() {
        Buy("SuperweaponA");
        Buy("SuperweaponB");
        LoadArena({.Rules = fmt::format("StartMoney: {}", Funds)});
        AimAt(LaneMiddle);
        Game().CurrentMode.Set(GameState::Fighting);
        // Cooldowns run down only in a fight, so this wait would fail if the mode were not set
        // first.
        ASSERT_TRUE(StepUntil([] { return !Weapons().Strike.Cooldown && !Weapons().CorrosionBomb.Cooldown; }));
    }
};

TEST_F(SuperWeapons, EachKillsWithinItsRangeAndCleansUpAfterItself) {
    Arm();
    const std::pair<Key, SuperWeapon*> cases[] = {{StrikeKey, &Weapons().Strike}, {BombKey, &Weapons().CorrosionBomb}};
    for (const auto& [key, weapon] : cases) {
        // One creep stands 0.1 inside the range and the other 0.4 beyond it, on opposite sides of
        // the aim.
        CreepUnit& inside = StandingCreep(LaneMiddle + Vec3{weapon->Range() - 0.1f, 0, 0});
        CreepUnit& outside = StandingCreep(LaneMiddle - Vec3{weapon->Range() + 0.4f, 0, 0});
        // Counted before the charge, so that a projector left over from aiming or from the strike
        // shows up as a difference at the end.
        const std::size_t projectors = Scenes::FindAll<Projector>().size();
        const int money = Game().Money.Value();

        Hold(key, FullCharge);
        EXPECT_EQ(Game().Money.Value(), money - weapon->Cost);
        EXPECT_TRUE(weapon->Cooldown);
        StepSeconds(1);
        EXPECT_EQ(inside.CurrentHp(), inside.MaxHp) << "the payload is still falling";
        EXPECT_TRUE(StepUntil([&] { return inside.Dead; }, 5));

        StepSeconds(11);
        EXPECT_EQ(outside.CurrentHp(), outside.MaxHp);
        EXPECT_EQ(Scenes::FindAll<Projector>().size(), projectors);
        // Removes the survivor, which might otherwise stand within the range of the next weapon.
        Creeps().DespawnAll();
    }
    EXPECT_TRUE(Weapons().UsedSuperweapon);
}

TEST_F(SuperWeapons, NothingFiresWithoutAFullChargeMoneyAndGround) {
    Arm();
    Hold(StrikeKey, 0.7f);

    Game().Money.Set(Weapons().Strike.Cost - 1);
    Hold(StrikeKey, FullCharge);
    // This also hides a charge made by the attempt above, so for that one the flag at the end is
    // the proof.
    Game().Money.Set(Funds);

    InputFeed::Press(StrikeKey);
    Step();
    Hold(BombKey, FullCharge);  // The strike is being charged,
    Game().Pause();             // and is let go in a pause.
    Hold(StrikeKey, 1.5f);
    Game().Unpause();
    StepSeconds(2);

    // Aims at a point in the air, where there is no ground to strike.
    AimAt({0, 5, 2});
    Hold(StrikeKey, FullCharge);

    EXPECT_FALSE(Weapons().UsedSuperweapon);
    EXPECT_EQ(Game().Money.Value(), Funds);
}

TEST_F(SuperWeapons, AHitOnTheGunCancelsTheChargeAndTheCooldownWaitsForAFight) {
    Arm();
    InputFeed::Press(BombKey);
    StepSeconds(FullCharge);
    // The charge is already full, so without this hit letting the key go would fire the bomb.
    Gun().ApplyDamage(1, 1, false);
    Hold(BombKey, FrameTime);
    EXPECT_FALSE(Weapons().UsedSuperweapon);

    Game().CurrentMode.Set(GameState::Building);
    StepSeconds(60);
    // Arm left both weapons ready, so the hit has put both on cooldown, and 60 s of building have
    // not ended it.
    EXPECT_TRUE(Weapons().Strike.Cooldown && Weapons().CorrosionBomb.Cooldown);
    Game().CurrentMode.Set(GameState::Fighting);
    EXPECT_TRUE(StepUntil([] { return !Weapons().Strike.Cooldown && !Weapons().CorrosionBomb.Cooldown; }));
}

TEST_F(SuperWeapons, LeavingTheLevelInMidStrikeIsHarmless) {
    Arm();
    Hold(BombKey, FullCharge);
    Hold(StrikeKey, FullCharge);
    StepSeconds(1);  // The pool is bubbling and the rocket is in the air.

    LoadArena();
    // This creep belongs to the new level; 12 s give a leftover pool or rocket time to reach it.
    CreepUnit& creep = StandingCreep();
    StepSeconds(12);
    EXPECT_EQ(creep.CurrentHp(), creep.MaxHp);
}

}  // namespace
}  // namespace Quorvil
