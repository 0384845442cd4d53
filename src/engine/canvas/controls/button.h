#pragma once

#include "engine/base/signal.h"
#include "engine/canvas/controls/selectable.h"

namespace Engine {

class Button : public Selectable, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override { OnSubmit(); }
    void OnSubmit() override;

    /// Never raised while it is not interactable.
    Signal<> Clicked;
};

}  // namespace Engine
