/*
 * Flashes a gun point's muzzle object for a moment, and lends the creeps' health formula to damage
 * so that both grow alike from wave to wave.
 */
#include "combat/projectiles/base_weapon.h"

#include "combat/creeps/creep_unit.h"
#include "engine/assets/fields.h"

namespace Quorvil {

REGISTER_TYPE(BaseWeapon);

float BaseWeapon::GetDamage(float baseHp, float multiplier, int waveIndex) {
    return CreepUnit::GetCreepHp(baseHp, multiplier, waveIndex);
}

void BaseWeapon::Describe(Fields& fields) {
    fields.Optional("Muzzle", _muzzle);
    fields.Optional("MuzzleFlashDuration", _muzzleFlashDuration).Positive();
}

void BaseWeapon::Start() {
    if (_muzzle) _muzzle->SetActive(false);
}

void BaseWeapon::PlayMuzzle() {
    if (!_muzzle) return;
    // A flash that is still showing starts again.
    _hide.Cancel();
    _muzzle->SetActive(false);
    _muzzle->SetActive(true);
    // The field holds milliseconds and the timer takes seconds: the default 30 becomes 0.03.
    _hide = Timers::After(this, _muzzleFlashDuration / 1000.0f, [this] { _muzzle->SetActive(false); });
}

}  // namespace Quorvil
