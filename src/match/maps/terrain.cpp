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
    fields.Required("PoolMaterial", _poolMaterial);
}

void Terrain::Validate() const {
    [[maybe_unused]] const GroundPainter needsEveryPaint(_style);
}

void Terrain::Awake() {
    Show(_land, &Geometry::Land, nullptr);
    if (_map.FindFirst(MapSymbols::Pool)) Show(_pools, &Geometry::Pools, _poolMaterial);
}

void Terrain::Show(Mesh& mesh, MeshData Geometry::*part, Material* material) {
    mesh.SetSource([this, part](MeshData& data) {
        if (!_built) _built = Build();
        data = std::move(*_built.*part);
    });
    auto& renderer = Object().Add<MeshRenderer>();
    renderer.SetMesh(&mesh);
    renderer.SetMaterial(material);
    renderer.Static = true;
    renderer.CastShadows = part == &Geometry::Land;
}

Terrain::Geometry Terrain::Build() const {
    const LandShape shape(_map, _style, static_cast<std::uint32_t>(_seed));
    const std::vector<LandFacet> facets = LayFacets(shape);

    Geometry geometry;
    GroundMesher mesher(_style, geometry.Land, geometry.Pools);
    RandomStream grain(shape.Seed());
    for (const LandFacet& facet : facets) mesher.Add(facet, grain.Range(-1.0f, 1.0f));
    Scenery(shape, facets, geometry.Land).Build();
    return geometry;
}

}  // namespace Quorvil
