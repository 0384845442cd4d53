#pragma once

#include <span>

#include "engine/render/mesh_data.h"
#include "match/maps/ground_painter.h"
#include "match/maps/land_facets.h"

namespace Quorvil {

/// Turns facets into painted triangles. Each facet is cut wherever a step of a profile crosses it; neighbours are cut
/// at the same places along the edge that they share, so the land stays closed.
class GroundMesher {
public:
    GroundMesher(const LandStyle& style, MeshData& ground, MeshData& pools);

    /// `grain` is in [-1, 1].
    void Add(const LandFacet& facet, float grain);

private:
    using Piece = std::vector<LandPoint>;

    void CutAlong(float LandPoint::*value, std::span<const ProfileStep> profile);
    void AddGround(const Piece& piece, const LandPoint& middle, float grain);
    void AddPool(const Piece& piece);

    GroundPainter _painter;
    MeshData& _ground;
    MeshData& _pools;
    std::vector<Piece> _pieces;  ///< Of the facet in hand.
};

}  // namespace Quorvil
