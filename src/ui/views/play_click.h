#pragma once

#include "core/prelude.h"
#include "engine/canvas/events/handlers.h"

namespace Quorvil {

/// Gives a control the sounds of the interface.
class PlayClick : public Component, public PointerClickHandler, public PointerEnterHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

private:
    bool _playClick = true;
    bool _playHover = false;
};

}  // namespace Quorvil
