#include "combat/creeps/add_ons/booster.h"

#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "engine/assets/fields.h"

namespace Quorvil {

REGISTER_TYPE(Booster);

namespace {
constexpr float BoostTicks = 1.2f;  ///< A boost outlasts its tick, so that the next one follows without a gap.
}

void Booster::Describe(Fields& fields) {
    CreepAura::Describe(fields);
    fields.Required("SpeedMultiplier", _speedMultiplier).Positive();
}

CreepEffect Booster::Effect() const {
    return {.Type = CreepEffectType::Slow, .Duration = TickDuration() * BoostTicks, .Amount = _speedMultiplier};
}

bool Booster::Admit(const CreepUnit& creep) {
    QVAudio::PlaySfx(MusicContainer::Instance().BoostSound, Position());
    return true;
}

}  // namespace Quorvil
