/*
 * Makes the component known to the type registry, nothing more.
 */
#include "player/camera_effects_controller.h"

#include "engine/assets/type_registry.h"

namespace Quorvil {

REGISTER_TYPE(CameraEffectsController);

}  // namespace Quorvil
