/*
 * Reads the flat screen's actions and remembers which kind of device was used last, because a
 * mouse and a stick need different scaling. Initialize enables the actions and subscribes to them;
 * Tick then turns a press of the pause action into an event.
 */
#include "player/input/qv_non_vr_input.h"

#include "engine/assets/fields.h"

namespace Quorvil {

REGISTER_TYPE(QVNonVRInput);

void QVNonVRInput::Describe(Fields& fields) {
    fields.Required("Horizontal", _horizontal);
    fields.Required("Vertical", _vertical);
    fields.Required("Look", _look);
    fields.Required("Shoot", _shoot);
    fields.Required("Submit", _submit);
    fields.Required("Pause", _pause);
    fields.Required("SuperweaponA", _superweaponA);
    fields.Required("SuperweaponB", _superweaponB);
    fields.Optional("MouseSensitivity", MouseSensitivity).Positive();
    // Smoothing below 1 is refused, as 1 already means a direct turn.
    fields.Optional("MouseSmoothing", MouseSmoothing).Range(1, Infinity);
    fields.Optional("ControllerSensitivity", ControllerSensitivity).Positive();
}

void QVNonVRInput::Initialize() {
    for (InputAction* action :
         {&_horizontal, &_vertical, &_look, &_shoot, &_submit, &_pause, &_superweaponA, &_superweaponB}) {
        action->Enable();
    }
    // Dropping the old subscription first keeps a repeated Initialize from leaving two handlers.
    _performedActions.Cancel();
    _performedActions = Input::ActionPerformed().Subscribe(this, &QVNonVRInput::OnActionPerformed);
}

void QVNonVRInput::Tick() {
    if (WentDown(_pause)) Pause.Emit();
}

Vec2 QVNonVRInput::Look() const {
    // At full tilt a frame of 1/120 second gives half a step and one of 1/30 second gives two, so
    // the turn over a second is the same at either rate.
    constexpr float StickStepsPerSecond = 60;

    const Vec2 look = _look.ReadVector();
    if (_currentDevice == DeviceType::MouseAndKeyboard) return look;
    // A mouse gives a distance, but a stick a speed.
    return look * (Time::RealDelta() * StickStepsPerSecond);
}

void QVNonVRInput::OnActionPerformed(const InputAction& action, std::string_view deviceName) {
    // Otherwise a gamepad's button would make the view jump, by giving the mouse a stick's sensitivity.
    if (IsHeld(_look) && &action != &_look) return;
    // A device whose name lacks this word counts as mouse and keyboard.
    const bool isGamepad = deviceName.find("Controller") != std::string_view::npos;
    _currentDevice = isGamepad ? DeviceType::Controller : DeviceType::MouseAndKeyboard;
}

}  // namespace Quorvil
