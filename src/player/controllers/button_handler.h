#pragma once

#include "core/prelude.h"
#include "engine/xr/hand_controller.h"

namespace Quorvil {

/// Turns one button of a controller into edges. The flags hold for one update, or for as long as it cannot be read.
class ButtonHandler {
public:
    explicit ButtonHandler(const ControllerFeature& usage) : _usage(usage) {}

    void Update(HandController controller);
    bool IsPressed() const { return _isPressed; }

    Signal<> Down;
    Signal<> Up;
    Signal<> Click;
    bool IsDown = false;
    bool IsUp = false;
    bool IsClick = false;

private:
    const ControllerFeature& _usage;
    bool _isPressed = false;
};

}  // namespace Quorvil
