#pragma once

#include "core/prelude.h"

namespace Quorvil {

/// Turns a label so that it reads from the player's head. Does nothing in a scene without a main camera.
void FaceCamera(SceneObject& label);

}  // namespace Quorvil
