/*
 * Lights and puts out one effect's particles by switching the emission of the systems that Init
 * gathers; before Init both lists are empty and switching does nothing.
 */
#include "combat/creeps/creep_effect_visuals.h"

#include "engine/assets/fields.h"
#include "engine/render/effects/particle_system.h"

namespace Quorvil {

void CreepEffectVisuals::Describe(Fields& fields) {
    fields.Required("Type", _type);
    fields.Optional("Effect", _effect);
    fields.Optional("Alternative", _alternative);
}

void CreepEffectVisuals::Init() {
    if (_effect) _particles = _effect->GetAllInChildren<ParticleSystem>(Inactive::Include);
    if (_alternative) _particlesAlternative = _alternative->GetAllInChildren<ParticleSystem>(Inactive::Include);
    SetActive(false);
}

void CreepEffectVisuals::SetActive(bool on) {
    // Going off also ends the alternative look, but going on leaves it alone.
    if (!on) SetAlternative(false);
    Set(on, _particles);
}

void CreepEffectVisuals::Set(bool on, const Systems& systems) {
    for (const Ref<ParticleSystem>& system : systems) system->SetEmission(on);
}

}  // namespace Quorvil
