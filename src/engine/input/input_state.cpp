#include "engine/input/input_state.h"

namespace Engine {

void InputState::Report(InputButton button, bool held) {
    if (_reported[button.Index()] == held) return;
    _reported[button.Index()] = held;
    _pendingChanges.push_back(button);
}

void InputState::BeginFrame() {
    // A button's second change waits for the next frame, and so does all that came after it, to keep the order.
    _changed.reset();
    auto next = _pendingChanges.begin();
    for (; next != _pendingChanges.end() && !Changed(*next); ++next) _changed.set(next->Index());
    _pendingChanges.erase(_pendingChanges.begin(), next);
    _held ^= _changed;

    _analogs = _nextAnalogs;
    _nextAnalogs.MouseDelta = Vec2(0);
    _nextAnalogs.MouseWheel = 0;
}

}  // namespace Engine
