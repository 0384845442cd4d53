#pragma once

#include "engine/base/signal.h"
#include "engine/canvas/controls/selectable.h"

namespace Engine {

class Graphic;

class Toggle : public Selectable, public PointerClickHandler {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override { OnSubmit(); }
    void OnSubmit() override;

    /// Raised for changes only, whether the player or code made them.
    Signal<bool> Changed;

private:
    void OnEnable() override { ShowState(); }
    void ShowState();

    bool _isOn = false;
    Ref<Graphic> _mark;
};

}  // namespace Engine
