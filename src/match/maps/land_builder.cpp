#include "match/maps/land_builder.h"

namespace Quorvil {
namespace {

/// Room for the land and its pieces, since a list of this size takes whole frames to move when it grows.
constexpr std::size_t MostCorners = 240000;

}  // namespace

LandBuilder::LandBuilder(const Terrain& terrain)
    : _map(terrain.Map()),
      _style(terrain.Style()),
      _shape(_map, _style, terrain.Seed()),
      _mesher(_style, _built.Land, _built.Pools),
      _kit(_style),
      _grain(terrain.Seed()) {
    _built.Land.Vertices.reserve(MostCorners);
    _built.Land.Indices.reserve(MostCorners);
}

bool LandBuilder::Step() {
    if (!_kit.IsBuilt()) {
        _kit.Step();
    } else if (_facets.empty()) {
        _facets = LayFacets(_shape);
    } else if (_meshed < _facets.size()) {
        _mesher.Add(_facets[_meshed++], _grain.Range(-1.0f, 1.0f));
    } else {
        if (!_scenery) _scenery.emplace(_shape, _kit, _facets, _built.Land);
        return _scenery->Step();
    }
    return true;
}

}  // namespace Quorvil
