/*
 * Caches the controller at start; before that, GetController has none to give.
 */
#include "player/hints/hint_controller.h"

#include "engine/assets/type_registry.h"

namespace Quorvil {

REGISTER_TYPE(HintController);

void HintController::Start() {
    _controller = Object().Get<XRController>();
}

}  // namespace Quorvil
