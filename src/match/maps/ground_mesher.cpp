/*
 * Cuts land facets into pieces and appends them to two meshes, one for the ground and one for the
 * pools. Add puts the facet in _pieces, and CutAlong splits these along one profile after another,
 * so that each piece ends up between two steps of every profile. Its middle point can then stand
 * for the whole piece when Add picks the meshes and GroundPainter the paint.
 */
#include "match/maps/ground_mesher.h"

#include "engine/render/models/paint.h"

namespace Quorvil {
namespace {

/// The part of a convex piece on one side of a level: `side` is 1 for above and -1 for below.
std::vector<LandPoint> Clip(const std::vector<LandPoint>& piece, float LandPoint::*value, float level, float side) {
    std::vector<LandPoint> kept;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const LandPoint& from = piece[i];
        const LandPoint& to = piece[(i + 1) % piece.size()];
        // A point exactly on the level belongs to both sides, so the two halves meet without a
        // gap.
        if ((from.*value - level) * side >= 0) kept.push_back(from);
        // Only an edge with its ends strictly on either side gets a new point. An end on the level
        // gives a product of 0 and was kept already. For level 0.5, an edge from 0.2 to 0.8 is cut
        // halfway.
        if ((from.*value - level) * (to.*value - level) >= 0) continue;
        // Always from low to high, so that the facet across this edge gets the very same point.
        const auto& [low, high] = std::minmax(from, to, [&](auto& a, auto& b) { return a.*value < b.*value; });
        kept.push_back(LandPoint::Between(low, high, InverseLerp(low.*value, high.*value, level)));
    }
    return kept;
}

LandPoint MiddleOf(const std::vector<LandPoint>& piece) {
    LandPoint middle = piece.front();
    for (std::size_t i = 1; i < piece.size(); ++i) {
        // A running mean: the second point weighs 1/2 and the third 1/3, so in the end all count
        // the same.
        middle = LandPoint::Between(middle, piece[i], 1 / static_cast<float>(i + 1));
    }
    return middle;
}

}  // namespace

GroundMesher::GroundMesher(const LandStyle& style, MeshData& ground, MeshData& pools)
    : _painter(style), _ground(ground), _pools(pools) {}

void GroundMesher::Add(const LandFacet& facet, float grain) {
    _pieces.assign(1, Piece(facet.begin(), facet.end()));
    CutAlong(&LandPoint::Lane, LandProfiles::Lane);
    CutAlong(&LandPoint::Rock, LandProfiles::Rock);
    CutAlong(&LandPoint::Pool, LandProfiles::Pool);
    CutAlong(&LandPoint::Chasm, LandProfiles::Chasm);
    for (const Piece& piece : _pieces) {
        const LandPoint middle = MiddleOf(piece);
        if (middle.Pool > 0) AddPool(piece);
        // Shallow water gets ground beneath it as well. From the last step of the pool profile on,
        // only the water is built.
        if (middle.Pool < LandProfiles::Pool.back().At) AddGround(piece, middle, grain);
    }
}

void GroundMesher::CutAlong(float LandPoint::*value, std::span<const ProfileStep> profile) {
    for (const ProfileStep& step : profile) {
        // The count is taken beforehand because the halves added below lie wholly above this step
        // and need no second look.
        for (std::size_t i = 0, count = _pieces.size(); i < count; ++i) {
            const auto [low, high] = std::ranges::minmax_element(_pieces[i], {}, value);
            // A piece that merely touches the level stays whole; cutting it would leave a half
            // without area.
            if ((*low).*value >= step.At || (*high).*value <= step.At) continue;
            // The upper half comes first, since the next line overwrites the piece that both are
            // cut from.
            _pieces.push_back(Clip(_pieces[i], value, step.At, 1));
            _pieces[i] = Clip(_pieces[i], value, step.At, -1);
        }
    }
}

void GroundMesher::AddGround(const Piece& piece, const LandPoint& middle, float grain) {
    for (const LandPoint& point : piece) _ground.Vertices.push_back({.Position = point.Position()});
    // This views the vector's own storage, so no vertex may be added while it is in use.
    const auto corners = std::span(_ground.Vertices).last(piece.size());
    Vec3 area(0);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1].Position - corners[0].Position, corners[i].Position - corners[0].Position);
    }
    // The summed cross products weigh each triangle of the fan by its area. A piece without area
    // would divide by zero and takes the upward normal instead.
    const Vec3 normal = Length(area) > 0 ? area / Length(area) : Vectors::Up;
    const Paint paint = _painter.PaintOf(middle, normal, grain);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i].Normal = normal;
        corners[i].Tint = paint.Base;
        corners[i].Glow = paint.Glow;
        corners[i].Gloss = paint.Gloss;
        // Shade alters the tint and glow that are already there, so it must follow them.
        _painter.Shade(corners[i], piece[i]);
    }
    _ground.CloseFace(_ground.Vertices.size() - piece.size());
}

void GroundMesher::AddPool(const Piece& piece) {
    for (const LandPoint& point : piece) {
        // All corners lie at one height, which keeps the water flat, while each has its own colour
        // so that depth blends across the piece.
        _pools.Vertices.push_back(
            {.Position = {point.Place.x, LandPoint::PoolLevel, point.Place.y}, .Tint = _painter.PoolColor(point)});
    }
    _pools.CloseFace(_pools.Vertices.size() - piece.size());
}

}  // namespace Quorvil
