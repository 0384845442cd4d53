/*
 * Fires, charges and overheats the player's gun and reads its energy and its display. Input goes
 * through the feed as presses of set lengths, so how long the trigger is held decides between a
 * plain shot, a refund and a charged shot. Energy is the common measure: charging lowers it, a
 * refund or time brings it back to 100, and a hit on the gun empties it.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "match/gun/gun_display.h"
#include "support/armed_test.h"

namespace Quorvil {
namespace {

class DroneGun : public ArmedTest {
protected:
    // Seconds on the trigger: Click is far too short to charge, FullCharge is enough for a charged
    // shot.
    static constexpr float Click = 0.05f;
    static constexpr float FullCharge = 1.4f;
    static constexpr Vec3 Chest{0, 0.15f, 0};

    static GunDisplay& Screen() { return Gun().Object().Require<GunDisplay>(); }
    static float Energy() { return Gun().CurrentEnergy.Value(); }
};

TEST_F(DroneGun, ShotsKillTheCreepUnderTheCrosshair) {
    LoadArena();
    CreepUnit& creep = StandingCreep();
    AimAt(LaneMiddle + Chest);

    // Rounded up, because a last shot is needed for any health left over. The check before each
    // shot shows that the creep doesn't die early.
    const int shots = CeilToInt(creep.CurrentHp() / Gun().Damage);
    for (int shot = 0; shot < shots; ++shot) {
        EXPECT_FALSE(creep.Dead);
        Hold(Trigger, Click);
        StepSeconds(0.4f);
    }
    EXPECT_TRUE(creep.Dead);
}

TEST_F(DroneGun, ChargedShotsSplashButHalfAChargeIsRefunded) {
    Buy("DroneGun");
    LoadArena();
    CreepUnit& target = StandingCreep();
    CreepUnit& neighbour = StandingCreep(LaneMiddle + Vec3{0.3f, 0, 0});
    AimAt(LaneMiddle + Chest);

    InputFeed::Press(Trigger);
    StepSeconds(0.7f);
    EXPECT_LT(Energy(), 90);
    // The trigger is already down, so holding it for no time just lets it go. At 0.7 s the charge
    // is half of FullCharge, and its energy comes back.
    Hold(Trigger, 0);
    EXPECT_NEAR(Energy(), 100, 0.01f);
    StepSeconds(1);
    // A second has gone by, so a shot fired on release would have landed by now.
    EXPECT_EQ(target.CurrentHp(), target.MaxHp);

    Hold(Trigger, FullCharge);
    StepSeconds(0.5f);
    // A charged shot does more than double damage, and the neighbour 0.3 away loses just as much
    // as the target.
    EXPECT_LT(target.CurrentHp(), target.MaxHp - 2 * Gun().Damage);
    EXPECT_EQ(neighbour.CurrentHp(), target.CurrentHp());
}

TEST_F(DroneGun, ALongPressWithoutTheUpgradeOnlyShowsTheNotice) {
    LoadArena({.Mission = 2});
    AimAt(LaneMiddle);
    Hold(Trigger, FullCharge);
    EXPECT_TRUE(Screen().UpgradeRequired->Object().IsActive());
    EXPECT_EQ(Energy(), 100);
    EXPECT_TRUE(StepUntil([] { return !Screen().UpgradeRequired->Object().IsActive(); }, 5));
}

TEST_F(DroneGun, AHitOverheatsItUntilItIsFullAgain) {
    LoadArena();
    AimAt(LaneMiddle);
    Gun().ApplyDamage(1, 1, false);
    EXPECT_EQ(Energy(), 0);

    StepSeconds(3);
    const float before = Energy();
    // Pulled while overheated. A shot would have cost energy, but the level has only risen.
    Hold(Trigger, Click);
    EXPECT_GT(Energy(), before);
    EXPECT_TRUE(StepUntil([] { return !Gun().Overheat.Value(); }, 10));
    EXPECT_NEAR(Energy(), 100, 0.1f);
}

TEST_F(DroneGun, AReleaseDuringAPauseDoesNotLeaveItCharging) {
    Buy("DroneGun");
    LoadArena();
    AimAt(LaneMiddle);
    InputFeed::Press(Trigger);
    StepSeconds(0.8f);
    ASSERT_LT(Energy(), 90);

    Game().Pause();
    // The whole press and release falls inside the pause. If the gun missed the release it would
    // go on charging, and the energy wouldn't be back at 100 four seconds later.
    Hold(Trigger, 1.5f);
    Game().Unpause();
    StepSeconds(4);
    EXPECT_EQ(Energy(), 100);
}

TEST_F(DroneGun, FollowsTheHandWithItsRollLimited) {
    LoadArena();
    SceneObject& hand = Scenes::Create("Hand");
    // The roll may reach 80 degrees to either side. 100 is cut to 80, 300 is the same as -60 and
    // passes, and 200 is the same as -160 and is cut to -80.
    for (const auto& [roll, followed] : {std::pair{100.0f, 80.0f}, {300, -60}, {200, -80}, {0, 0}}) {
        hand.SetPose({1, 2, 3}, Euler(10, 20, roll));
        // The gun eases towards the hand, so it gets sixty frames to arrive before the angles are
        // compared.
        for (int i = 0; i < 60; ++i) Gun().UpdatePosition(hand, FrameTime);
        EXPECT_LT(Angle(Gun().Object().Rotation(), Euler(10, 20, followed)), 0.2f) << roll;
        EXPECT_TRUE(IsNear(Gun().Position(), hand.Position()));
    }
}

TEST_F(DroneGun, TheDisplayShowsTheGoalOfTheMode) {
    const struct {
        GameMode Mode;
        // A pointer to a member, so one loop can check that the mode's own text is on and the
        // other two are off.
        Ref<TextBase> GunDisplay::*Shown;
        std::string_view Text;
    } cases[] = {
        {GameMode::Classic, &GunDisplay::Wave, "1 / 2"},
        {GameMode::Hack, &GunDisplay::HackProgress, "13 %"},
        {GameMode::Farm, &GunDisplay::FarmProgress, "900"},
    };
    for (const auto& c : cases) {
        // The hack is at 25 of 200, which is 12.5 and shows as 13 %. Health is 20 of 80, a quarter
        // of the bar. In Farm the goal shown is the required 900, apart from the 321 in hand.
        LoadArena({.Mode = c.Mode, .Rules = "StartMoney: 321, StartHp: 80, HackValue: 200, RequiredMoney: 900"});
        Game().HackProgress.Set(25);
        Game().Health = 20;
        Step();
        for (const auto goal : {&GunDisplay::Wave, &GunDisplay::HackProgress, &GunDisplay::FarmProgress}) {
            EXPECT_EQ((Screen().*goal)->Object().IsActive(), goal == c.Shown);
        }
        EXPECT_EQ((Screen().*c.Shown)->GetText(), c.Text);
        EXPECT_EQ(Screen().Money->GetText(), "$321");
        EXPECT_EQ(Screen().HealthBar->FillAmount(), 0.25f);
    }
}

TEST_F(DroneGun, AGlitchingDisplayFlashesTruthAndNoise) {
    LoadArena({.Mode = GameMode::Hack,
               .Rules = "StartMoney: 321",
               .Objects = "Player: {Children: {DroneGun: {GunDisplay: {Glitch: true}}}}"});
    const TextBase& money = *Screen().Money;
    // The flicker has three looks, the true amount, a text without the dollar sign and nothing at
    // all, and each has to turn up in turn.
    EXPECT_TRUE(StepUntil([&] { return money.Object().IsActive() && money.GetText() == "$321"; }));
    EXPECT_TRUE(StepUntil([&] { return money.Object().IsActive() && !money.GetText().starts_with('$'); }));
    EXPECT_TRUE(StepUntil([&] { return !money.Object().IsActive(); }));
}

}  // namespace
}  // namespace Quorvil
