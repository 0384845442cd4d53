#pragma once

#include "core/audio/base_effect.h"
#include "engine/base/curve.h"

namespace Quorvil {

/// Muffles the music after a hit on the base, and lets it clear up again.
class ReceiveDamage : public BaseEffect {
public:
    void Describe(Fields& fields) override;

    /// A new hit starts the whole duration again.
    void Start() override;
    void End() override { Reset(); }
    void Update() override;
    void ForceEnd();
    void Reset() { SetMusicLowPass(NormalMusicLowPass); }

    float MusicLowPass() const;
    void SetMusicLowPass(float hertz);
    /// Seconds left.
    float Counter() const { return _counter; }

    Curve DamageEffectExitCurve;  ///< From 0, muffled, to 1, clear.
    float NormalMusicLowPass = 22000;
    float DamagedMusicLowPass = 100;
    float DurationPerCreep = 3;

private:
    bool _enabled = false;
    float _counter = 0;
};

}  // namespace Quorvil
