#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Makes the solid colliders on and under its object into one body that triggers notice. Without one a collider is
/// scenery, which only queries find. Bodies are always kinematic: nothing pushes them and they push nothing.
class Rigidbody : public Component {
private:
    void Awake() override;
};

}  // namespace Engine
