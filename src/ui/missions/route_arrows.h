#pragma once

#include "core/prelude.h"

namespace Engine {
struct MeshData;
}

namespace Quorvil {

struct Mission;

/// Lays glowing arrowheads along the shortest way from each spawn point to each of its goals.
void AddRouteArrows(const Mission& mission, MeshData& mesh);

}  // namespace Quorvil
