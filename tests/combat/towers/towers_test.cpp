/*
 * Builds towers on pads and lets them fight in simulated time, judging them by the harm their
 * creeps have taken. The parameterised tests put each tower kind through the same four checks: it
 * kills, it grows stronger by level, it can be sold in mid-fire, and it spares a creep that has
 * been reused. The remaining tests cover single kinds, the check of tower templates as they load
 * and the clamping of pitch. BeginFight is needed wherever a tower should shoot, since towers hold
 * their fire outside a wave.
 */
#include "combat/towers/flame_tower.h"
#include "combat/towers/laser.h"
#include "combat/towers/math_utils.h"
#include "support/tower_test.h"

namespace Quorvil {
namespace {

class Towers : public TowerTest {};
class EachTowerKind : public TowerTest, public testing::WithParamInterface<int> {};

TEST_P(EachTowerKind, KillsAPassingCreepAtEveryLevelEvenInSlowFrames) {
    for (int level = 0; level < 3; ++level) {
        // Starts the fight afresh, so that neither the tower nor the creeps of the last level have
        // a part in this one.
        BeginFight();
        BuildTower(GetParam(), level);
        for (const float frameTime : {FrameTime, 1.0f / 20}) {
            CreepUnit& creep = SpawnCreep("Crawler");
            creep.Hp.Set(24);  // The electric tower is there to slow, not to kill.
            // Counts simulated seconds, not steps, so both frame times get the same 30 s: 600
            // steps at 1/20.
            for (float time = 0; time < 30 && !creep.Dead; time += frameTime) Step(1, frameTime);
            EXPECT_LE(creep.CurrentHp(), 0) << "level " << level << " at " << frameTime;
        }
    }
}

TEST_P(EachTowerKind, EachLevelIsFarStrongerThanTheLast) {
    float last = 0;
    for (int level = 0; level < 3; ++level) {
        BeginFight();
        BuildTower(GetParam(), level);
        const CreepUnit& creep = Dummy();
        StepSeconds(20);
        // The first level only has to do some harm, since last is 0. After that, a level that did
        // 100 must be followed by one that does more than 150.
        EXPECT_GT(Harm(creep), last * 1.5f) << "level " << level;
        last = Harm(creep);
    }
}

TEST_P(EachTowerKind, SellingItWhileItFiresAndThenPausingIsHarmless) {
    BeginFight();
    BuildTower(GetParam());
    const CreepUnit& creep = Dummy();
    ASSERT_TRUE(StepUntil([&] { return Harm(creep) > 0; }, 5));

    Pad(1).SellTower();
    ASSERT_TRUE(StepUntil([&] { return !Pad(1).Building(); }));
    Step();
    Game().Pause();
    ASSERT_TRUE(Game().Paused);
    StepSeconds(3);
    Game().Unpause();
    // Lets shots that were in the air at the sale land or run out before the harm is noted.
    StepSeconds(3);

    const float harm = Harm(creep);
    StepSeconds(3);
    EXPECT_EQ(Harm(creep), harm);
    // Inactive objects count too, so a tower or laser that was merely switched off would fail
    // here.
    EXPECT_FALSE(Scenes::Find<TowerBase>(Inactive::Include));
    EXPECT_FALSE(Scenes::Find<Laser>(Inactive::Include));
}

TEST_P(EachTowerKind, LeavesACreepsNextLifeAlone) {
    BeginFight();
    const TowerBase& tower = BuildTower(GetParam());
    CreepUnit& creep = Dummy();
    ASSERT_TRUE(StepUntil([&] { return Harm(creep) > 0; }, 5));

    Recycle(creep);
    // Gives the tower something else to shoot at, so that no harm to the first creep cannot come
    // from an idle tower.
    const CreepUnit& other = Dummy();
    StepSeconds(6);
    EXPECT_EQ(Harm(creep), 0);
    EXPECT_GT(Harm(other), 0);
    EXPECT_EQ(TargetOf(tower), &other);
}

// The end of the range is exclusive: the parameters run from 0 to TowerKindCount - 1.
INSTANTIATE_TEST_SUITE_P(Towers, EachTowerKind, testing::Range(0, static_cast<int>(TowerKindCount)));

TEST_F(Towers, AnUpgradedTowerIsSetUpOnce) {
    BeginFight();
    const TowerBase& tower = BuildTower(Rocket, 1);
    Step(2);
    // A second setup would leave another detector, or another child at the barrel below.
    EXPECT_EQ(tower.Object().GetAllInChildren<CreepDetector>().size(), 1u);
    EXPECT_EQ(tower.Object().Find("Left/A")->Children().size(), 1u);
}

TEST_F(Towers, HoldFireOutsideAWave) {
    LoadArena();
    BuildTower();
    const CreepUnit& creep = Dummy();
    StepSeconds(3);
    EXPECT_EQ(Harm(creep), 0);
}

TEST_F(Towers, TheRailgunHitsAllInLineFourTimesAndShieldsHarder) {
    BeginFight();
    const TowerBase& tower = BuildTower(Railgun, 0, 0);
    CreepUnit& near = Dummy({-1.5f, 0, 2});
    // Directly behind the first creep at x = -1.5, while the third stands 0.8 to the side of that
    // line.
    CreepUnit& far = Dummy({-1.5f, 0, 3.5f}, "Aegis");
    far.MaxShield = 1000;
    far.Shield.Set(1000);
    const CreepUnit& aside = Dummy({-0.7f, 0, 2});
    near.Hp.Set(near.MaxHp = 2 * Endless);  // The toughest is the target.
    ASSERT_TRUE(StepUntil([&] { return far.Shield.Value() < 1000; }, 5));
    // The wait above ends with the first hit; this leaves time for the other three.
    StepSeconds(0.5f);

    EXPECT_NEAR(Harm(near), 4 * tower.Damage, 1);
    // With a Damage of 10 and a ShieldDamage of 2, for example, four hits would leave 1000 - 80 =
    // 920.
    EXPECT_NEAR(far.Shield.Value(), 1000 - 4 * tower.Damage * tower.ShieldDamage, 1);
    EXPECT_EQ(Harm(aside), 0);
}

TEST_F(Towers, TheFlameGoesOutWhenItsTargetIsGoneOrItIsJammed) {
    BeginFight();
    // The cast is unchecked and holds only as long as the Flame kind is built from a FlameTower.
    auto& tower = static_cast<FlameTower&>(BuildTower(Flame));
    EXPECT_FALSE(tower.IsEmitting());
    CreepUnit& creep = Dummy();
    ASSERT_TRUE(StepUntil([&] { return tower.IsEmitting(); }, 1));

    Pad(1).TryDisable();
    StepSeconds(1);
    EXPECT_FALSE(tower.IsEmitting());
    Pad(1).TryEnable();
    ASSERT_TRUE(StepUntil([&] { return tower.IsEmitting(); }, 1));

    // With only a hidden creep left, the detector reports no loss.
    Spawn("{Layer: Buildings, Position: [0.45, 0.4, 1.7], BoxCollider: {Size: [0.3, 0.8, 0.2]}}");
    Dummy({0.75f, 0, 2});
    StepSeconds(0.5f);
    // Kills the visible target, so the flame has to notice by itself that nothing is left to burn.
    creep.ApplyDamage(Endless, 1, false);
    StepSeconds(0.5f);
    EXPECT_FALSE(tower.IsEmitting());
}

TEST_F(Towers, ATemplateWithTooFewBarrelsForItsShotsIsRefused) {
    const struct {
        const char *yaml, *message;
    } cases[] = {
        {"Extends: Prefabs/Towers/Cannon2\nCannonTower: {ToAnimate: [Left]}", "Odd.yaml:2: CannonTower: "},
        {"Extends: Prefabs/Towers/Electric1\nElectricTower: {ToAnimate: []}", "Odd.yaml:2: ElectricTower: "},
        {"Extends: Prefabs/Towers/Rocket1\nRocketTower: {ToAnimate: []}", "Odd.yaml:2: RocketTower: "},
        {"Extends: Prefabs/Towers/Cannon2\nCannonTower: {ToAnimate: [Left], AnimateAll: true}", nullptr},
    };
    for (const auto& c : cases) {
        // The cases all write to the same name, so each starts anew and does not meet what an
        // earlier one loaded.
        Restart();
        WriteData("Odd", c.yaml);
        if (!c.message) {
            EXPECT_NO_THROW(Assets::Load<SceneObject>("Odd")) << c.yaml;
            continue;
        }
        EXPECT_THAT([] { Assets::Load<SceneObject>("Odd"); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::HasSubstr(c.message), testing::HasSubstr("ToAnimate"))))
            << c.yaml;
    }
}

TEST(TowerPitch, IsClampedAsASignedAngle) {
    // Angles come back between 0 and 360: 290 means -70, which is clamped to -60 and returned as
    // 300, while 50 stops at 45.
    const struct { float angle, clamped; } cases[] = {{290, 300}, {330, 330}, {0, 0}, {30, 30}, {50, 45}, {-70, 300}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(MathUtils::ClampAngle(c.angle, -60, 45), c.clamped) << c.angle;
}

}  // namespace
}  // namespace Quorvil
