#include "match/maps/terrain.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh_renderer.h"
#include "match/maps/ground_mesher.h"
#include "match/maps/scenery.h"

namespace Quorvil {

REGISTER_TYPE(Terrain);

void Terrain::Describe(Fields& fields) {
    fields.Optional("Map", _map);
    fields.Optional("Seed", _seed).NotNegative();
    fields.Required("Style", _style);
    fields.Required("Land", _landRenderer);
    fields.Required("Pools", _poolRenderer);
}

void Terrain::Validate() const {
    [[maybe_unused]] const GroundPainter needsEveryPaint(_style);
}

void Terrain::Awake() {
    Show(&Geometry::Land, _land, *_landRenderer);
    if (_map.FindFirst(MapSymbols::Pool)) Show(&Geometry::Pools, _pools, *_poolRenderer);
}

void Terrain::Show(MeshData Geometry::*part, Mesh& mesh, MeshRenderer& renderer) {
    mesh.SetSource([this, part](MeshData& data) {
        if (!_built) _built = Build();
        data = std::move(*_built.*part);
    });
    renderer.SetMesh(&mesh);
}

Terrain::Geometry Terrain::Build() const {
    const LandShape shape(_map, _style, static_cast<std::uint32_t>(_seed));
    const std::vector<LandFacet> facets = LayFacets(shape);

    // More than any land has. Growing to its size step by step would take as long as making it.
    constexpr std::size_t MostVertices = 150'000;
    Geometry geometry;
    geometry.Land.Vertices.reserve(MostVertices);
    GroundMesher mesher(_style, geometry.Land, geometry.Pools);
    RandomStream grain(shape.Seed());
    for (const LandFacet& facet : facets) mesher.Add(facet, grain.Range(-1.0f, 1.0f));
    Scenery(shape, facets, geometry.Land).Build();
    return geometry;
}

}  // namespace Quorvil
