#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/button.h"

namespace Engine {

class TextBase;

/// Shows one of its options, and on a click a list of them all, until one is chosen or something else is pressed.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    void Describe(Fields& fields) override;

    const std::vector<std::string>& Options() const { return _options; }
    int Value() const { return _value; }
    /// Clamped to the options.
    void SetValue(int value);

    bool IsOpen() const { return _list->IsActiveSelf(); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override { OnSubmit(); }
    void OnSubmit() override;
    void OnCancel() override { Close(); }

    /// Raised for changes only, whether the player or code made them.
    Signal<int> Changed;

private:
    void OnEnable() override { ShowValue(); }
    void Update() override;
    void ShowValue();
    void AddRow(int index);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<TextBase> _caption;
    Ref<SceneObject> _list;  ///< Inactive at first. A canvas on it lifts it over its neighbours.
    Ref<Button> _row;        ///< An inactive button with a text, copied for each option.
    std::vector<Ref<SceneObject>> _rows;
};

}  // namespace Engine
