/*
 * Drives the arena's weapons through fed mouse and button input instead of calling them directly.
 * A test makes its purchases first, which boots the game if need be, then loads the arena, aims at
 * a point and holds a button. Aiming and holding both step the world, so the level goes on
 * meanwhile.
 */
#pragma once

#include "combat/superweapons/super_weapon_controller.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "match/gun/ship_controller.h"
#include "match/rig/qv_player.h"
#include "match/upgrades/upgrade_manager.h"
#include "support/level_test.h"

namespace Quorvil {

/// The arena, with the player's weapons worked through the keyboard and the mouse.
class ArmedTest : public LevelTest {
protected:
    static constexpr MouseButton Trigger = MouseButton::Right;

    static ShipController& Gun() { return Service<ShipController>(); }
    static SuperWeaponController& Weapons() { return Service<QVPlayer>().Object().Require<SuperWeaponController>(); }

    /// Before the arena is loaded.
    void Buy(std::string_view graph, int node = 0) {
        if (!QVProjectContext::Current) Boot();
        auto& upgrades = Service<UpgradeManager>();
        upgrades.Set(upgrades.GetGraph(graph), node, true);
        upgrades.GetHintsToShow();
    }

    /// A Crawler that stays where it is.
    static CreepUnit& StandingCreep(Vec3 position = LaneMiddle) {
        CreepUnit& creep = SpawnCreep("Crawler", position);
        creep.Speed = 0;
        creep.SetSpeed(1);
        return creep;
    }

    // Reads the camera again before each of 60 one-frame moves, so an error left by the assumed
    // scale is corrected by the next ones. A yaw 10 degrees off sends 20 pixels. Pitch is
    // subtracted the other way round because a positive vertical move lowers the pitch angle.
    void AimAt(Vec3 point) {
        constexpr int Corrections = 60;
        constexpr float PixelsPerDegree = 2;
        for (int i = 0; i < Corrections; ++i) {
            const SceneObject& eye = Camera::Main()->Object();
            const Vec3 wanted = ToEulerAngles(LookRotation(point - eye.Position()));
            const Vec3 now = eye.EulerAngles();
            InputFeed::MoveMouse(Vec2{DeltaAngle(now.y, wanted.y), DeltaAngle(wanted.x, now.x)} * PixelsPerDegree);
            Step();
        }
    }

    void Hold(InputButton button, float seconds) {
        InputFeed::Press(button);
        StepSeconds(seconds);
        InputFeed::Release(button);
        // One more frame, so that the game sees the release before the test goes on.
        Step();
    }
};

}  // namespace Quorvil
