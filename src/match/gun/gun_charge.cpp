/*
 * Moves energy into a charged shot while the trigger is held. Begin has to come first, since it
 * sets the limit that Hold fills up to. Hold then shifts a step of energy each frame, and Reset
 * clears the press for the next one.
 */
#include "match/gun/gun_charge.h"

#include "core/audio/music_container.h"
#include "engine/assets/fields.h"

namespace Quorvil {
namespace {

// In units of energy.
constexpr float ReadyWithin = 1;
constexpr float SoundsFullWithin = 0.5f;

}  // namespace

void GunCharge::Describe(Fields& fields) {
    fields.Optional("MinAlternativeCharge", _minAlternativeCharge).Positive();
    fields.Optional("MaxEnergyCharge", _maxEnergyCharge).Positive();
    fields.Required("ChargeSpeed", _chargeSpeed).Positive();
}

bool GunCharge::Hold(Observable<float>& energy, AudioSource& source) {
    const MusicContainer& sounds = MusicContainer::Instance();
    if (!_press.Charging) {
        // Starting takes more energy than a full charge: with a maximum of 10, exactly 10 is still
        // refused.
        _press.Refused = energy.Value() <= _maxEnergyCharge;
        (_press.Refused ? sounds.ChargeFailed : sounds.ChargeStarted).PlayOn(source);
        if (_press.Refused) return true;
        _press.Charging = true;
    }
    if (energy.Value() <= 0) {
        Reset();
        return false;
    }

    const float step = Time::Delta() * _chargeSpeed;
    _press.Charge = std::min({_press.Charge + step, _maxAvailableCharge, _maxEnergyCharge});
    energy.Set(std::max(energy.Value() - step, 0.0f));
    // The exchange marks the sound as played, so it is heard once in a press.
    if (_maxEnergyCharge - _press.Charge < SoundsFullWithin && !std::exchange(_press.PlayedEnd, true)) {
        sounds.ChargeFinished.PlayOn(source);
    }
    return true;
}

bool GunCharge::IsReady() const {
    // With the default of 10, a charge of 9.5 already fires and one of 9 does not.
    return std::abs(_press.Charge - _minAlternativeCharge) < ReadyWithin && !_press.Refused;
}

}  // namespace Quorvil
