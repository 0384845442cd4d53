/*
 * Polls one analogue control and derives its press and release flags by comparing each reading
 * with the last.
 */
#include "player/controllers/axis_handlers.h"

namespace Quorvil {

void Axis1dHandler::Update(HandController controller) {
    const std::optional<float> value = controller.Read<float>(_usage);
    // An unreadable control keeps its value and flags.
    if (!value) return;

    _value = *value;
    const bool isPressed = std::abs(_value) > ControllerControls::PressPoint;
    IsDown = isPressed && !IsPressed;
    IsUp = IsClick = !isPressed && IsPressed;
    IsPressed = isPressed;
}

}  // namespace Quorvil
