#pragma once

#include <memory>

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

    Diorama();
    Diorama(Diorama&&) noexcept;
    Diorama& operator=(Diorama&&) noexcept;
    ~Diorama();

    /// Reads the scene and gathers what only the game thread may read, taking a few milliseconds of each frame until it
    /// is done. The diorama must outlive the routine.
    Routine Gather(std::string scene);
    /// Builds the rest from the plain data gathered, which takes tens of milliseconds: any one thread may do it, once
    /// the gathering is done.
    StillLife Arrange() &&;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace Quorvil
