/*
 * Shows the charge of a superweapon as a ring on the ground and an icon that turns to the camera.
 * `Show` places both, `Set` fills and colours the ring, `Blink` makes it pulse, and `Hide` clears
 * everything for the next use.
 */
#include "ui/overlays/superweapon_charge_overlay.h"

#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "player/face_camera.h"

namespace Quorvil {
namespace {

constexpr float RingLift = 0.01f;
constexpr float LyingFlat = 90;

}  // namespace

REGISTER_TYPE(SuperweaponChargeOverlay);

void SuperweaponChargeOverlay::Describe(Fields& fields) {
    fields.Required("Image", _image);
    fields.Required("Icon", _icon);
    fields.Optional("BlinkDuration", _blinkDuration).Positive();
    fields.Optional("BlinkAlpha", _blinkAlpha).Range(0, 1);
}

void SuperweaponChargeOverlay::Start() {
    // Hidden until `Show` is called, which has to happen after this.
    Hide();
}

void SuperweaponChargeOverlay::Update() {
    if (_icon->IsEnabled()) FaceCamera(_icon->Object());
}

void SuperweaponChargeOverlay::Show(Vec3 point, Sprite* icon) {
    Object().Child(0).SetPose(point + Vectors::Up * RingLift, Euler(LyingFlat, 0, 0));
    _icon->SetSprite(icon);
    _icon->SetEnabled(true);
}

void SuperweaponChargeOverlay::Set(float fill, Color color) {
    _image->SetFillAmount(fill);
    _image->SetColor(color);
}

void SuperweaponChargeOverlay::Blink() {
    // Repeated calls while the ring pulses neither restart it nor play the sound again.
    if (_blinkRoutine.IsRunning()) return;
    QVAudio::PlaySfx(MusicContainer::Instance().SuperWeaponCharged, Object().Child(0).Position());
    _blinkRoutine = Run(Pulse());
}

Routine SuperweaponChargeOverlay::Pulse() {
    // Has no end of its own; `Hide` stops it.
    for (float phase = 0;; phase += Time::Delta() / (2 * _blinkDuration)) {
        _image->SetAlpha(Lerp(1.0f, _blinkAlpha, PingPong(phase, 1)));
        co_await NextFrame();
    }
}

void SuperweaponChargeOverlay::Hide() {
    // Stopped first, as another step of the pulse would give the cleared ring its alpha back.
    _blinkRoutine.Stop();
    Set(0, Colors::Clear);
    _icon->SetEnabled(false);
}

}  // namespace Quorvil
