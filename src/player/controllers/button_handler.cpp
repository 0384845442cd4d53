/*
 * Polls one button, compares it with the last reading and sends the matching signals.
 */
#include "player/controllers/button_handler.h"

namespace Quorvil {

void ButtonHandler::Update(HandController controller) {
    const std::optional<bool> value = controller.Read<bool>(_usage);
    if (!value) return;

    IsDown = *value && !_isPressed;
    IsUp = IsClick = !*value && _isPressed;
    // Stored before the signals go out, so listeners already see the new state.
    _isPressed = *value;
    if (IsDown) {
        Down.Emit();
        Log::Info("{}", _usage.Name);
    } else if (IsUp) {
        Up.Emit();
        Click.Emit();
    }
}

}  // namespace Quorvil
