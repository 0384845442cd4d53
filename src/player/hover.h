#pragma once

#include "core/prelude.h"

namespace Quorvil {

/// A decoration: its object wobbles and drifts round a circle one metre above the origin.
class Hover : public Component {
    void Update() override;
};

}  // namespace Quorvil
