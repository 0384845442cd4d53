/*
 * Works the level's panel by turning the player's view onto a control and clicking there, then
 * waiting for the panel to settle. Paths are looked up within the panel, and aiming goes through
 * one measured mouse scale that the fixture keeps from the first look onward.
 */
#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/input/input_feed.h"
#include "match/rig/qv_player.h"
#include "support/level_test.h"
#include "ui/level/game_ui_controller.h"

namespace Quorvil {

/// The arena, played with keyboard and mouse: controls are looked at and clicked, so a covered one does not answer.
class PanelTest : public LevelTest {
protected:
    static GameUIController& Panel() { return Service<GameUIController>(); }
    static GameUIState Shown() { return Panel().CurrentState(); }
    /// By the end of its path in the panel.
    static SceneObject& Widget(std::string_view path) { return *Ref(Panel().Object().Find(path)); }
    static const std::string& TextOf(std::string_view path) { return Widget(path).Require<TextBase>().GetText(); }
    static SceneObject& Head() { return Service<QVPlayer>().CameraTransform(); }

    /// Lets a switch of views finish.
    void Settle() { StepSeconds(0.4f); }
    void Press(InputButton button) {
        InputFeed::Tap(button);
        Settle();
    }

    // The first call moves the mouse by one count and measures the turn, with 0 meaning not yet
    // measured. If a count turns the view 0.1 degrees, a yaw 30 degrees away takes 300 counts.
    void Look(float yaw, float pitch) {
        if (_degreesPerCount == 0) {
            const float before = Head().EulerAngles().y;
            MoveMouse({1, 0});
            _degreesPerCount = DeltaAngle(before, Head().EulerAngles().y);
        }
        // Read after the measuring move, which has itself turned the head.
        const Vec3 now = Head().EulerAngles();
        MoveMouse(Vec2(DeltaAngle(now.y, yaw), DeltaAngle(pitch, now.x)) / _degreesPerCount);
    }
    void LookAt(Vec3 point) {
        const Vec3 angles = ToEulerAngles(LookRotation(point - Head().Position()));
        Look(angles.y, angles.x);
    }
    void Click(SceneObject& control, Vec2 fractions = Vec2(0.5f)) {
        LookAt(control.Require<RectTransform>().ShownPoint(fractions));
        Press(MouseButton::Left);
    }
    void Click(std::string_view path, Vec2 fractions = Vec2(0.5f)) { Click(Widget(path), fractions); }

private:
    // Waits 20 frames, because angles read while the view is still turning would give a wrong
    // scale and a wrong next move.
    void MoveMouse(Vec2 counts) {
        constexpr int SmoothingFrames = 20;
        InputFeed::MoveMouse(counts);
        Step(SmoothingFrames);
    }

    float _degreesPerCount = 0;
};

}  // namespace Quorvil
