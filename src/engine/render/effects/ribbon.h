#pragma once

#include <span>

#include "engine/base/color.h"

namespace Engine {

class DrawList;
struct MeshData;

/// `Flat` lies level, for marks on the ground.
enum class LineAlignment { View, Flat };

struct RibbonPoint {
    Vec3 Position{0};
    float Width = 0;
    float U = 0;  ///< The texture's coordinate along the ribbon.
    Color Tint;
};

/// Adds a strip through `points`, of which no two neighbours may coincide. Bends are mitred, so a translucent ribbon
/// neither overlaps itself nor gapes there, and its texture is cut at the mitre rather than skewed.
void AddRibbon(MeshData& mesh, std::span<const RibbonPoint> points, LineAlignment alignment, const DrawList& list);

/// Metres within which two points count as one.
inline constexpr float MinRibbonStep = 1e-4f;

}  // namespace Engine
