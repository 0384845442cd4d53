/*
 * Shows the chosen option in a caption and, while open, one button for each option. A row's click
 * closes the list and then goes through `SetValue`, which announces real changes only. The open
 * list depends on the selection: `Update` closes it once that leaves the dropdown or the control
 * stops answering.
 */
#include "engine/canvas/controls/dropdown.h"

#include "engine/assets/fields.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/text.h"
#include "engine/scene/scenes.h"

namespace Engine {

REGISTER_TYPE(Dropdown);

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("Options", _options);
    fields.Optional("Value", _value).NotNegative();
    fields.Required("Caption", _caption);
    fields.Required("List", _list);
    fields.Required("Row", _row);
}

void Dropdown::SetValue(int value) {
    // With no options the upper bound is -1, and the outer max still brings the value to 0.
    value = std::max(0, std::min(value, static_cast<int>(_options.size()) - 1));
    if (value == _value) return;
    _value = value;
    ShowValue();
    Changed.Emit(value);
}

void Dropdown::Open() {
    if (IsOpen()) return;
    // Has to happen before the next `Update`, which closes a list that lacks the selection.
    EventSystem::SetSelected(&Object());
    for (int index = 0; index < std::ssize(_options); ++index) AddRow(index);
    _list->SetActive(true);
}

void Dropdown::Close() {
    _list->SetActive(false);
    for (SceneObject* row : _rows) {
        row->SetActive(false);
        row->Destroy();
    }
    _rows.clear();
}

void Dropdown::OnSubmit() {
    if (IsOpen()) return Close();
    if (IsInteractable()) Open();
}

void Dropdown::Update() {
    const SceneObject* selected = EventSystem::Selected();
    if (IsOpen() && !(selected && selected->IsUnder(Object()) && IsInteractable())) Close();
}

void Dropdown::ShowValue() {
    _caption->SetText(_value < std::ssize(_options) ? _options[_value] : "");
}

void Dropdown::AddRow(int index) {
    Button& row = Instantiate(*_row, _row->Object().Parent());
    if (auto* label = row.Object().GetInChildren<TextBase>()) label->SetText(_options[index]);
    row.Clicked.Subscribe(this, [this, index] {
        EventSystem::SetSelected(&Object());
        // This destroys the row being clicked, but the running dispatch still holds this listener.
        Close();
        SetValue(index);
    });
    row.Object().SetActive(true);
    _rows.emplace_back(&row.Object());
}

}  // namespace Engine
