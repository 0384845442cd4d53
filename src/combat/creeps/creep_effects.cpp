/*
 * Keeps a creep's running effects and turns them into speed, damage, healing and particles.
 * ApplyEffect sorts a new effect into one of three slots, and Process then counts each slot down
 * and acts on the creep through its own methods. Init must come first, because applying and
 * processing effects reach the creep through the pointer that it stores.
 */
#include "combat/creeps/creep_effects.h"

#include "combat/creeps/creep_unit.h"
#include "engine/assets/fields.h"

namespace Quorvil {

REGISTER_TYPE(CreepEffects);

void CreepEffects::Describe(Fields& fields) {
    fields.Optional("Visuals", _visuals);
}

void CreepEffects::Validate() const {
    for (const CreepEffectVisuals& visuals : _visuals) {
        // Each entry counts itself once, so 2 or more means a duplicate. VisualsOf returns the
        // first match, so a second entry would never be lit.
        if (std::ranges::count(_visuals, visuals.Type(), &CreepEffectVisuals::Type) > 1) {
            throw std::runtime_error("two entries of Visuals have the same Type");
        }
    }
}

void CreepEffects::Init(CreepUnit& creep) {
    _creep = &creep;
    for (CreepEffectVisuals& visuals : _visuals) visuals.Init();
}

void CreepEffects::ApplyEffect(const CreepEffect& effect) {
    switch (effect.Type) {
        case CreepEffectType::Slow:
        case CreepEffectType::Electricity: ApplySlow(effect); break;
        case CreepEffectType::Burning:
        case CreepEffectType::Corrosion:
            // Burning and corrosion share a slot, so the old type's particles must go out before
            // the slot is overwritten. The duration is replaced, not added: 2 new seconds over 3
            // remaining leave 2.
            if (_dot && _dot->Type != effect.Type) Show(_dot->Type, false);
            _dot = effect;
            Show(effect.Type, true);
            break;
        case CreepEffectType::Heal:
            _heal.reset();
            // At full health the new heal is dropped, and any earlier one has just been cleared,
            // so its particles go out too.
            if (_creep->CurrentHp() < static_cast<float>(_creep->MaxHp)) _heal = effect;
            Show(CreepEffectType::Heal, _heal.has_value());
            break;
    }
}

/// Whatever changes the speed is shown by the particles of `Slow`.
void CreepEffects::ApplySlow(const CreepEffect& effect) {
    _slow = effect;
    _creep->SetSpeed(effect.Amount);
    if (CreepEffectVisuals* visuals = VisualsOf(CreepEffectType::Slow)) {
        const bool boost = effect.Amount > 1;
        // The order matters: SetActive(false) also puts out the alternative set, so for a boost it
        // has to run before that set is lit.
        visuals->SetActive(!boost);
        visuals->SetAlternative(boost);
    }
}

void CreepEffects::Process() {
    // Even a zero amount passed to ApplyDamage would reset the shield timer and fire its event, so
    // frozen time must skip the effects altogether.
    if (Time::Scale() == 0) return;
    if (_slow) ProcessSlow();
    if (_dot) ProcessDamage();
    if (_heal) ProcessHeal();
}

void CreepEffects::ProcessSlow() {
    // The check precedes the subtraction, so the end comes a frame after the time runs out: 0.02 s
    // left at 0.016 s a frame goes to 0.004, then to -0.012, and the third call ends it.
    if (_slow->Duration > 0) {
        _slow->Duration -= Time::Delta();
        return;
    }
    Show(CreepEffectType::Slow, false);
    _slow.reset();
    _creep->SetSpeed(1);
}

void CreepEffects::ProcessDamage() {
    // Damage comes before the duration check, so even an effect of zero duration hurts for one
    // frame.
    _creep->ApplyDamage(_dot->Amount * Time::Delta(), 1, false);
    if (!_dot) return;  // That was the end of the creep.
    if (_dot->Duration > 0) {
        _dot->Duration -= Time::Delta();
        return;
    }
    Show(_dot->Type, false);
    _dot.reset();
}

void CreepEffects::ProcessHeal() {
    _creep->ApplyHeal(_heal->Amount * Time::Delta());
    _heal->Duration -= Time::Delta();
    if (_heal->Duration > 0) return;
    Show(CreepEffectType::Heal, false);
    _heal.reset();
}

void CreepEffects::DisableAll() {
    _slow.reset();
    _dot.reset();
    for (CreepEffectVisuals& visuals : _visuals) visuals.SetActive(false);
}

CreepEffectVisuals* CreepEffects::VisualsOf(CreepEffectType type) {
    const auto found = std::ranges::find(_visuals, type, &CreepEffectVisuals::Type);
    // Points into the vector, so it holds only while _visuals is not resized.
    return found == _visuals.end() ? nullptr : &*found;
}

void CreepEffects::Show(CreepEffectType type, bool on) {
    if (CreepEffectVisuals* visuals = VisualsOf(type)) visuals->SetActive(on);
}

}  // namespace Quorvil
