#pragma once

#include <string_view>

#include "engine/base/signal.h"
#include "engine/input/input_state.h"

namespace Engine {

class InputAction;
class InputAxes;

/// A world's input, behind `Input`, `InputFeed` and the actions. Private to this folder.
struct InputSystem : Tracked {
    InputSystem();

    InputState State;
    Ref<InputAxes> Axes;  ///< Loaded when first asked for.
    bool CursorLocked = false;
    bool CursorVisible = true;

    Signal<const InputState&> Updated;
    Signal<const InputAction&, std::string_view> ActionPerformed;
};

}  // namespace Engine
