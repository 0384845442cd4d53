/*
 * Moves the mixer's music cutoff as a timed effect. `Start` arms a countdown, `Update` raises the
 * cutoff from the damaged to the normal value along the curve, and `ForceEnd` stops the countdown
 * and restores the normal value through `End`.
 */
#include "core/audio/receive_damage.h"

#include "engine/assets/fields.h"

namespace Quorvil {
namespace {

constexpr std::string_view Cutoff = "CutoffMusic";

}  // namespace

REGISTER_TYPE(ReceiveDamage);

void ReceiveDamage::Describe(Fields& fields) {
    fields.Required("Mixer", Mixer);
    fields.Required("DamageEffectExitCurve", DamageEffectExitCurve);
    fields.Optional("NormalMusicLowPass", NormalMusicLowPass).Positive();
    fields.Optional("DamagedMusicLowPass", DamagedMusicLowPass).Positive();
    fields.Optional("DurationPerCreep", DurationPerCreep).Positive();
}

void ReceiveDamage::Start() {
    _enabled = true;
    // The mixer is not touched yet; the next `Update` sets the cutoff.
    _counter = DurationPerCreep;
}

void ReceiveDamage::Update() {
    if (!_enabled) return;
    _counter = std::max(_counter - Time::Delta(), 0.0f);
    // With the default 3 seconds and 0.75 left, progress is 2.25 / 3 = 0.75. The clamp above keeps
    // it from passing 1 and makes the comparison with zero below exact.
    const float progress = (DurationPerCreep - _counter) / DurationPerCreep;
    SetMusicLowPass(Lerp(DamagedMusicLowPass, NormalMusicLowPass, DamageEffectExitCurve.Evaluate(progress)));
    if (_counter == 0) ForceEnd();
}

void ReceiveDamage::ForceEnd() {
    _counter = 0;
    _enabled = false;
    End();
}

float ReceiveDamage::MusicLowPass() const {
    return Mixer->GetFloat(Cutoff);
}

void ReceiveDamage::SetMusicLowPass(float hertz) {
    Mixer->SetFloat(Cutoff, hertz);
}

}  // namespace Quorvil
