#pragma once

#include "core/prelude.h"
#include "engine/base/observable.h"

namespace Engine {
class AudioSource;
}

namespace Quorvil {

/// The energy that one long press of the trigger has moved into the gun's splash shot.
class GunCharge {
public:
    void Describe(Fields& fields);

    /// As the trigger goes down. The charge cannot grow beyond the energy that there is now.
    void Begin(float energy) { _maxAvailableCharge = energy; }
    /// One frame of holding, with its sounds on `source`. Running out of energy loses the charge, and gives false.
    bool Hold(Observable<float>& energy, AudioSource& source);
    void Reset() { _press = {}; }

    /// Whether holding on would still do anything.
    bool CanGrow() const { return _press.Charge < _maxEnergyCharge && !_press.Refused; }
    /// From the first energy taken until the reset, also when full.
    bool IsCharging() const { return _press.Charging; }
    /// Whether a release fires.
    bool IsReady() const;
    float Amount() const { return _press.Charge; }
    float Share() const { return _press.Charge / _maxEnergyCharge; }

private:
    struct Press {
        float Charge = 0;
        bool Charging = false;
        bool Refused = false;  ///< There was too little energy to start.
        bool PlayedEnd = false;
    };

    float _minAlternativeCharge = 10;
    float _maxEnergyCharge = 10;
    float _chargeSpeed = 0;  ///< Energy a second.
    float _maxAvailableCharge = 0;
    Press _press;
};

}  // namespace Quorvil
