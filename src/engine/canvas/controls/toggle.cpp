/*
 * Keeps an on or off state and shows it by enabling a mark; the state and mark change before the
 * signal is raised.
 */
#include "engine/canvas/controls/toggle.h"

#include "engine/assets/fields.h"
#include "engine/canvas/graphic.h"

namespace Engine {

REGISTER_TYPE(Toggle);

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("IsOn", _isOn);
    fields.Optional("Mark", _mark);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    _isOn = on;
    ShowState();
    Changed.Emit(on);
}

void Toggle::OnSubmit() {
    // Only input is blocked here; SetOn still works on a disabled toggle.
    if (IsInteractable()) SetOn(!_isOn);
}

void Toggle::ShowState() {
    if (_mark) _mark->SetEnabled(_isOn);
}

}  // namespace Engine
