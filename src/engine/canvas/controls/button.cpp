/*
 * Passes clicks and submits through one check before announcing them.
 */
#include "engine/canvas/controls/button.h"

#include "engine/assets/type_registry.h"

namespace Engine {

REGISTER_TYPE(Button);

void Button::OnSubmit() {
    if (IsInteractable()) Clicked.Emit();
}

}  // namespace Engine
