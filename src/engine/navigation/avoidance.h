#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// While enabled, the `PathFollower` on its object steps aside for others that avoid, and they for it.
class Avoidance : public Component {
private:
    void OnEnable() override { Apply(true); }
    void OnDisable() override { Apply(false); }
    void Apply(bool avoids);
};

}  // namespace Engine
