/*
 * Animates the drone gun through routines that outlast a single call. WatchMovement runs from
 * Start on, compares the position between frames and hands each change between rest and motion to
 * SwitchLights. Sputter turns the sparks on for a set time after a hit, and Recoil just fires an
 * animation trigger.
 */
#include "match/gun/drone_effects.h"

#include "engine/assets/fields.h"
#include "engine/motion/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/particle_system.h"

namespace Quorvil {
namespace {

// At 60 frames a second this comes to 0.3 metres a second.
constexpr float StillWithin = 0.005f;  ///< Metres a frame.

}  // namespace

void DroneEffects::Describe(Fields& fields) {
    fields.Required("Ship", _ship);
    fields.Optional("NormalColor", _normalColor);
    fields.Optional("EnabledColor", _enabledColor);
    fields.Optional("EnableDuration", _enableDuration).Positive();
    fields.Required("Animator", _animator);
    fields.Required("DroneHitEffect", _droneHitEffect);
    fields.Optional("DroneHitEffectDuration", _droneHitEffectDuration).NotNegative();
}

// The routines here go on while the gun is put away for a pause or a panel.
void DroneEffects::Start() {
    // Has to be filled before SetSparks, which goes through this list.
    _droneHitParticles = _droneHitEffect->GetAllInChildren<ParticleSystem>();
    SetSparks(false);
    Object().GetOrAdd<Rigidbody>();
    Routines::Run(this, WatchMovement());
}

void DroneEffects::Recoil() {
    _animator->SetTrigger("Shoot");
}

void DroneEffects::StartDroneHitEffectDuration() {
    Routines::Run(this, Sputter());
}

Routine DroneEffects::Sputter() {
    SetSparks(true);
    co_await Seconds(_droneHitEffectDuration);
    SetSparks(false);
}

void DroneEffects::SetSparks(bool emitting) {
    for (ParticleSystem* particles : _droneHitParticles) particles->SetEmission(emitting);
}

Routine DroneEffects::WatchMovement() {
    for (bool wasMoving = false;;) {
        const Vec3 before = Position();
        co_await NextFrame();
        const bool moving = Distance(before, Position()) > StillWithin;
        // Movement is not watched during the fade. A gun that stops meanwhile is noticed on the
        // next comparison, and its lights then fade back.
        if (moving != wasMoving) co_await SwitchLights(moving);
        wasMoving = moving;
    }
}

Routine DroneEffects::SwitchLights(bool moving) {
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        // Added before the color is set, so the last pass reaches the end of the fade and needs no
        // step after the loop.
        progress += Time::Delta() / _enableDuration;
        const Color lights = Lerp(_normalColor, _enabledColor, moving ? progress : 1 - progress);
        _ship->Block().SetColor(Properties::EmissionColor, lights);
    }
}

REGISTER_TYPE(DroneEffects);

}  // namespace Quorvil
