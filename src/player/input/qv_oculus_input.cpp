/*
 * Turns the headset's buttons and right stick into the game's events, and passes vibration on to
 * the Touch motors. Tick has to run every frame, because it catches button edges and tracks
 * whether the stick has already caused a turn.
 */
#include "player/input/qv_oculus_input.h"

#include "engine/assets/type_registry.h"

namespace Quorvil {
namespace {

// Two thresholds keep a stick that trembles around 0.7 from turning the player repeatedly.
constexpr float RotationThreshold = 0.7f;
constexpr float RotationResetThreshold = 0.35f;

}  // namespace

REGISTER_TYPE(QVOculusInput);

bool QVOculusInput::AnyDown(OVRInput::Controller controller) const {
    return OVRInput::GetDown(Button::Any, controller);
}

bool QVOculusInput::AnyPressed(OVRInput::Controller controller) const {
    // Only these five count as held, whereas AnyDown accepts any button.
    constexpr Button Buttons[] = {Button::One, Button::Two, Button::PrimaryHandTrigger, Button::PrimaryIndexTrigger,
                                  Button::PrimaryThumbstickDown};
    return std::ranges::any_of(Buttons, [&](Button button) { return OVRInput::Get(button, controller); });
}

void QVOculusInput::Tick() {
    if (OVRInput::GetDown(Button::Four) || OVRInput::GetDown(Button::Start)) Pause.Emit();

    const float x = OVRInput::Get(OVRInput::Axis2D::SecondaryThumbstick).x;
    // Tilts of 0.8, 0.5, 0.3 and -0.8 in successive frames give a right turn, nothing, a reset and
    // a left turn. A jump from 0.8 straight to -0.8 gives no second turn, as no frame fell below
    // 0.35.
    if (std::abs(x) > RotationThreshold && !_hasSnapped) {
        (x > 0 ? RotateRight : RotateLeft).Emit();
        _hasSnapped = true;
    }
    if (std::abs(x) < RotationResetThreshold) _hasSnapped = false;
}

void QVOculusInput::SetVibration(float frequency, float amplitude, bool rightHand) {
    _vibration.SetVibration(frequency, amplitude, rightHand);
}

void QVOculusInput::StartVibrationImpulse(float frequency, float amplitude, float duration, bool rightHand) {
    _vibration.StartVibrationImpulse(frequency, amplitude, duration, rightHand);
}

void QVOculusInput::DisableVibration(bool rightHand) {
    _vibration.DisableVibration(rightHand);
}

}  // namespace Quorvil
