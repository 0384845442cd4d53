/*
 * Follows the strongest of its bindings and turns changes of value into a phase, a trigger flag
 * and signals. Enable subscribes Update to the InputSystem, and Disable cancels that and puts the
 * action back to rest.
 */
#include "engine/input/input_action.h"

#include "engine/assets/fields.h"
#include "engine/input/input_system.h"
#include "engine/scene/world.h"

namespace Engine {

void InputAction::Describe(Fields& fields) {
    fields.Optional("Bindings", _bindings);
    fields.Optional("TriggerOnRelease", _triggerOnRelease);
}

void InputAction::Enable() {
    if (_phase != InputActionPhase::Disabled) return;
    _phase = InputActionPhase::Waiting;
    _updates = World::Get<InputSystem>().Updated.Subscribe(this, &InputAction::Update);
}

void InputAction::Disable() {
    // Noted before the phase is overwritten, so that Canceled is raised only for an action in use.
    const bool wasInUse = _phase == InputActionPhase::Performed;
    _updates.Cancel();
    _phase = InputActionPhase::Disabled;
    _value = Vec2(0);
    _triggered = false;
    if (wasInUse) Canceled.Emit();
}

void InputAction::Update(const InputState& state) {
    InputReading reading;
    for (const InputBinding& binding : _bindings) reading.KeepStronger(binding.Sample(state));
    // Cleared before the early return, so a button held steady triggers in one frame only.
    _triggered = false;
    if (reading.Value == _value) return;

    const bool wasInUse = _phase == InputActionPhase::Performed;
    const bool inUse = reading.Value != Vec2(0);
    _value = reading.Value;
    _phase = inUse ? InputActionPhase::Performed : InputActionPhase::Waiting;
    _triggered = inUse || _triggerOnRelease;

    // Signals come after the fields are set, so handlers read the new value and phase.
    if (!inUse) return Canceled.Emit();
    World::Get<InputSystem>().ActionPerformed.Emit(*this, DisplayName(reading.Device));
    if (!wasInUse) Started.Emit();
}

}  // namespace Engine
