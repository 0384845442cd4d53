/*
 * Plays the level through the player's rig: fake mouse, key, gamepad and headset input goes in,
 * and the tests read where the head is, what it points at, and whether gun, reticle, fade and
 * menus show. Without a headset the view is turned by mouse moves. With one, the tests set poses,
 * stick and grips directly, and the fake headset is attached before the arena loads. Input takes
 * effect over the steps that follow it, so a change needs some steps before it can be checked.
 */
#include "core/events/events.h"
#include "core/save/json_player_prefs.h"
#include "core/save/save_manager.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/input/input_feed.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/sprite_renderer.h"
#include "match/gun/ship_controller.h"
#include "match/rig/qv_input_module.h"
#include "match/rig/qv_player.h"
#include "player/controller_line.h"
#include "player/input/qv_non_vr_input.h"
#include "support/fake_headset.h"
#include "support/level_test.h"
#include "ui/towers/tower_menu.h"

namespace Quorvil {
namespace {

class LevelRig : public LevelTest {
protected:
    static QVPlayer& Rig() { return Service<QVPlayer>(); }
    static SceneObject& Head() { return Rig().CameraTransform(); }
    static bool ShowsGun() { return Rig().Ship().Object().IsActive(); }

    /// With the mouse.
    void LookAt(Vec3 point) {
        const Vec3 wanted = ToEulerAngles(LookRotation(point - Head().Position()));
        const Vec3 now = Head().EulerAngles();
        // DeltaAngle gives the shorter signed turn: from 350 to 10 degrees it is 20, not -340.
        // Pitch is negated because moving the mouse up lowers the angle. Dividing by the
        // sensitivity turns degrees into mouse travel, so at a sensitivity of 2 those 20 degrees
        // take 10 units.
        const Vec2 turn{DeltaAngle(now.y, wanted.y), -DeltaAngle(now.x, wanted.x)};
        InputFeed::MoveMouse(turn / Rig().NonVRInput()->MouseSensitivity);
        Step(2);
    }
    void Tap(InputButton button) {
        InputFeed::Tap(button);
        Step(3);
    }
    /// Lays a toggle over the line from the eye to pad 1.
    Toggle& OpenArenaWithToggle() {
        // Seen from an eye at (0, 1.7, 0), the line through the sheet's (0, 0.9, 0.625) comes down
        // to (0, 0.1, 1.25). If the eye or the pad moves, the sheet has to move with it.
        LoadArena({.Objects = "Sheet: {Extends: Prefabs/Widgets/Canvas, Position: [0, 0.9, 0.625], Children: "
                              "{Switch: {Extends: Prefabs/Widgets/Toggle, With: {Key: button.yes, IsOn: false}}}}"});
        LookAt(Pad(1).Position());
        return Named<Toggle>("Sheet/Switch");
    }
};

TEST_F(LevelRig, AClickWorksAControlOnceAndSparesThePadBehindIt) {
    Toggle& toggle = OpenArenaWithToggle();
    EXPECT_TRUE(Service<QVInputModule>().OverUI());
    EXPECT_TRUE(IsNear(Rig().ShipLine().Reticle->Position(), toggle.Position(), 0.01f));

    // The first entry is spelt out because the type of the list is deduced from it; the braced
    // ones then convert to that type.
    for (const InputButton button : {InputButton(MouseButton::Left), {MouseButton::Right}, {GamepadButton::South}}) {
        const bool wasOn = toggle.IsOn();
        Tap(button);
        // A click handled twice would flip the toggle back and fail here.
        EXPECT_NE(toggle.IsOn(), wasOn);
    }
    // Gives a menu opened by one of these clicks time to appear before the check.
    StepSeconds(1);
    EXPECT_FALSE(Service<TowerMenu>().IsOpen());
}

TEST_F(LevelRig, AClickOnAPadOpensItsMenuAndOneOnNothingClosesIt) {
    LoadArena();
    LookAt(Pad(0).Position());
    EXPECT_EQ(Rig().Interaction.Interactable(), &Pad(0));
    LookAt(Pad(1).Position());
    EXPECT_EQ(Rig().Interaction.Interactable(), &Pad(1));
    Tap(GamepadButton::South);
    StepSeconds(1);
    EXPECT_TRUE(Service<TowerMenu>().IsOpen());

    LookAt({1, 0, -1});
    EXPECT_EQ(Rig().Interaction.Interactable(), nullptr);
    EXPECT_TRUE(IsNear(Rig().CheckSuperWeapon(), {1, 0, -1}, 0.01f));
    Tap(MouseButton::Left);
    StepSeconds(1);
    EXPECT_FALSE(Service<TowerMenu>().IsOpen());
}

TEST_F(LevelRig, ATeleportLandsOnlyOnTheTeleportArea) {
    LoadArena();
    // The cases share one level and run in order. The first three must leave the eye at its start,
    // so the case that does teleport has to come last. The last two aim at the same point and
    // differ only in the setting.
    const struct {
        Vec3 aim;
        bool enabled;
        Vec3 eye;
    } cases[] = {
        {{20, 0, 0}, true, {0, 1.7f, 0}},
        {{0, 9, 5}, true, {0, 1.7f, 0}},
        {{2, 0, -3}, false, {0, 1.7f, 0}},
        {{2, 0, -3}, true, {2, 1.7f, -3}},
    };
    for (const auto& c : cases) {
        Service<SaveManager>().Settings.Teleport = c.enabled;
        LookAt(c.aim);
        Tap(MouseButton::Middle);
        StepSeconds(1.5f);
        EXPECT_TRUE(IsNear(Head().Position(), c.eye, 0.01f));
        EXPECT_FALSE(Named("TeleportArc").IsActive());
    }
}

TEST_F(LevelRig, APauseVeilsTheViewAndPutsTheGunAway) {
    LoadArena();
    StartWave();
    for (const InputButton button : {InputButton(Key::Escape), {GamepadButton::Start}}) {
        // The same button pauses and resumes. The 1.5 s lets the fade reach its end value, 0.8
        // when paused and exactly 0 afterwards.
        Tap(button);
        StepSeconds(1.5f);
        EXPECT_TRUE(Rig().Paused() && !ShowsGun() && Rig().ShipLine().Reticle->IsActive());
        EXPECT_FLOAT_EQ(Rig().FadeAlpha(), 0.8f);
        Tap(button);
        StepSeconds(1.5f);
        EXPECT_TRUE(!Rig().Paused() && ShowsGun() && Rig().ShipLine().Reticle->IsActive());
        EXPECT_EQ(Rig().FadeAlpha(), 0);
    }
}

TEST_F(LevelRig, AHitOnTheBaseFlashesTheView) {
    LoadArena();
    const auto& flash = Named<SpriteRenderer>("DamageFlash");
    Game().ReceiveDamage(5);
    Step();
    EXPECT_GT(flash.Tint.a, 0.9f);
    StepSeconds(1);
    EXPECT_EQ(flash.Tint.a, 0);
}

TEST_F(LevelRig, InAHeadsetTurnsAndTeleportsGoByTheHead) {
    FakeHeadset& headset = FakeHeadset::Attach();
    // The head is off the centre of the play space, so a turn about the rig's own origin would
    // carry the eye sideways. The checks below require that it stays put.
    headset.State.Head.Position = {0.5f, 1.65f, 0.3f};
    LoadArena();
    const Vec3 eye = Head().Position();
    for (const bool animated : {false, true}) {
        Service<SaveManager>().Settings.SmoothRotation = animated;
        headset.Right().Stick = {1, 0};
        StepSeconds(1);
        headset.Right().Stick = {0, 0};
        Step();
        // The turns add up over the two passes: one jump of 30 degrees, although the stick is held
        // for a whole second, then about 30 more turned smoothly. That makes 60, with a wider
        // tolerance because the smooth turn depends on time.
        EXPECT_NEAR(Head().EulerAngles().y, animated ? 60 : 30, animated ? 2 : 0.01f);
        EXPECT_TRUE(IsNear(Head().Position(), eye, 0.001f));
    }

    headset.State.Controller(HandSide::RightHand).Aim.Rotation = Euler(30, 0, 0);
    headset.Right().Grip = 1;
    Step(2);
    headset.Left().Grip = 1;  // Too late to take the aim over.
    Step(2);
    // Copied before the grip is let go, since the release performs the teleport. The head itself,
    // not the rig's origin, must then stand over this point at its old height.
    const Vec3 marked = Named("TeleportMarker").Position();
    EXPECT_TRUE(IsNear(marked, Rig().CheckSuperWeapon(), 0.01f));
    EXPECT_FALSE(Named<LineRenderer>("RightHand").IsEnabled());
    headset.Right().Grip = 0;
    StepSeconds(0.5f);
    EXPECT_TRUE(IsNear(Head().Position(), {marked.x, eye.y, marked.z}, 0.001f));
    EXPECT_TRUE(Named<LineRenderer>("RightHand").IsEnabled());
}

TEST_F(LevelRig, AHeadHeightNeverSetLeavesTheHeadWhereTheHeadsetPutsIt) {
    // A missing save and a stored height of -1 both mean no offset, and the setting and the slider
    // must then show 0 as well. The save is written after the restart and before the arena loads,
    // so that the load finds it.
    const struct {
        const char* saved;  ///< The settings in the save file, if there is one.
        float raised;
    } cases[] = {{nullptr, 0}, {R"({"Height": -1})", 0}, {R"({"Height": 0.25})", 0.25f}};
    for (const auto& c : cases) {
        Restart();
        if (c.saved) {
            JsonPlayerPrefs prefs(PlayerFolder() / "save.json", false);
            prefs.SetString("quorvil_settings", c.saved);
            prefs.Save();
        }
        const FakeHeadset& headset = FakeHeadset::Attach();
        LoadArena();
        // Taking off the rig's height and the headset's own leaves only what the setting adds.
        const float raised = Head().Position().y - Rig().Position().y - headset.State.Head.Position.y;
        EXPECT_NEAR(raised, c.raised, 0.001f) << (c.saved ? c.saved : "no save");
        EXPECT_EQ(Service<SaveManager>().Settings.Height, c.raised);
        EXPECT_EQ(Named<Slider>("Height/Slider").Value(), c.raised);
    }
}

TEST_F(LevelRig, TimeStandsStillWithoutInputFocus) {
    FakeHeadset& headset = FakeHeadset::Attach();
    LoadArena();
    // Focus is lost first and then regained, so the second pass also proves that time and the gun
    // come back.
    for (const bool focus : {false, true}) {
        headset.State.HasInputFocus = focus;
        Step(2);
        EXPECT_EQ(Time::Scale(), focus ? 1 : 0);
        EXPECT_EQ(ShowsGun(), focus);
    }
}

}  // namespace
}  // namespace Quorvil
