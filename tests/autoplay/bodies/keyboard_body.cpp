/*
 * Plays as someone at a desk would, by turning requests to aim, walk and hold into fed key, button
 * and mouse input. Aim follows the head, so turning means moving the mouse, and a key once pressed
 * stays down until a later call releases it.
 */
#include "autoplay/bodies/keyboard_body.h"

#include "core/context/qv_project_context.h"
#include "engine/input/input_feed.h"
#include "player/input/qv_non_vr_input.h"

namespace Quorvil::Autoplay {
namespace {

void SetHeld(InputButton button, bool held) {
    if (held != Input::IsHeld(button)) held ? InputFeed::Press(button) : InputFeed::Release(button);
}

}  // namespace

void KeyboardBody::TurnTowards(Tool tool, Vec3 point) {
    const Vec3 now = Head().EulerAngles();
    const Vec3 wanted = ToEulerAngles(LookRotation(point - Head().Position()));
    const Vec2 left{DeltaAngle(now.y, wanted.y), -DeltaAngle(now.x, wanted.x)};
    const float angle = glm::length(left);
    if (angle == 0) return;
    const auto& input = dynamic_cast<QVNonVRInput&>(*Ref(QVProjectContext::Resolve<IInput>()));
    // Dividing by the angle leaves a pure direction, which TurnStep scales; dividing by the
    // sensitivity cancels the factor that the game applies to mouse movement.
    InputFeed::MoveMouse(left / angle * TurnStep(angle) / input.MouseSensitivity);
}

void KeyboardBody::Walk(Vec3 direction) {
    // About the sine of 22.5 degrees, so a tilt of length 1 splits into eight equal directions:
    // (0.3, 0.95) holds W alone, (0.5, 0.87) holds W and D.
    constexpr float Diagonal = 0.38f;

    const Vec2 tilt = AsSeenFromHead(direction);
    SetHeld(Key::W, tilt.y > Diagonal);
    SetHeld(Key::S, tilt.y < -Diagonal);
    SetHeld(Key::D, tilt.x > Diagonal);
    SetHeld(Key::A, tilt.x < -Diagonal);
}

void KeyboardBody::Hold(Control control, bool held) {
    switch (control) {
        case Control::Select: return SetHeld(MouseButton::Left, held);
        case Control::Fire: return SetHeld(MouseButton::Right, held);
        case Control::SuperweaponA: return SetHeld(Key::Q, held);
        case Control::SuperweaponB: return SetHeld(Key::E, held);
        case Control::Teleport: return SetHeld(MouseButton::Middle, held);
        case Control::Pause: return SetHeld(Key::Escape, held);
    }
}

}  // namespace Quorvil::Autoplay
