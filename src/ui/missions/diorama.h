#pragma once

#include "core/prelude.h"

namespace Engine {
struct StillLife;
}

namespace Quorvil {

/// Sets up the picture of a mission from its scene's description: its land and pieces in their own light, seen from
/// above the player's side, with arrows along the ways that the creeps take.
class Diorama {
public:
    static constexpr glm::ivec2 PictureSize{768, 432};

    /// Takes a few milliseconds of each frame until it is done. `still` must outlive the routine.
    static Routine Arrange(std::string scene, StillLife* still);
};

}  // namespace Quorvil
