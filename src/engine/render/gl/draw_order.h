#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

class ShaderProgram;

/// One item's part in one pass.
struct PassEntry {
    const DrawList::Item* Item = nullptr;
    const ShaderProgram* Program = nullptr;
    std::uint64_t Key = 0;  ///< Entries with the same key can share a draw call.
    std::uint32_t FirstVertex = 0;
    int Order = 0;
    bool KeepsOrder = false;
    float Range = 0;  ///< Metres from the viewer.
    // The farthest entry of those that it is drawn with.
    float GroupRange = 0;
    const DrawList::Item* GroupLeader = nullptr;
};

/// Groups by key, and within a group goes from near to far, so that what is hidden is not shaded.
void SortSolid(std::vector<PassEntry>& entries);
/// Goes from far to near, but keeps entries of one key together where they allow it.
void SortBlended(std::vector<PassEntry>& entries);

}  // namespace Engine
