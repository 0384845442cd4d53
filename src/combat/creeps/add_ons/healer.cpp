/*
 * Supplies the healing effect for CreepAura's ticks and runs a sound while a living target is
 * below full health. The sound is checked every frame, not just at ticks.
 */
#include "combat/creeps/add_ons/healer.h"

#include "core/audio/music_container.h"
#include "core/context/qv_scene_context.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "match/game_manager.h"

namespace Quorvil {

REGISTER_TYPE(Healer);

namespace {
constexpr std::string_view RepairerName = "Drone_Repairer";
constexpr float TickOverlap = 0.1f;  ///< Seconds by which one heal runs into the next.

bool IsHurt(const LivingCreep& creep) {
    // Targets may hold nulls between ticks, hence the first test.
    return creep && creep->CurrentHp() < static_cast<float>(creep->MaxHp);
}
}  // namespace

void Healer::Describe(Fields& fields) {
    CreepAura::Describe(fields);
    fields.Required("HealPerTick", _healPerTick).NotNegative();
}

void Healer::OnEnable() {
    CreepAura::OnEnable();
    _game = QVSceneContext::Resolve<GameManager>();
    _source = &Object().Require<AudioSource>();
}

void Healer::Update() {
    CreepAura::Update();
    if (!IsOwnerAlive() || (_game && _game->Paused) || std::ranges::none_of(Targets(), IsHurt)) {
        return _source->Pause();
    }
    // Resuming comes first, so a paused sound carries on and only one that is still not playing is
    // started afresh.
    _source->Resume();
    if (!_source->IsPlaying()) MusicContainer::Instance().HealSound.PlayOn(*_source);
}

CreepEffect Healer::Effect() const {
    // With the default tick of 1 second, a heal lasts 1.1 seconds.
    return {.Type = CreepEffectType::Heal, .Duration = TickDuration() + TickOverlap, .Amount = _healPerTick};
}

bool Healer::Admit(const CreepUnit& creep) {
    return creep.Object().Name() != RepairerName;
}

}  // namespace Quorvil
