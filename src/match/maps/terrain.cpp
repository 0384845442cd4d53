/*
 * Turns a map into drawable geometry in two meshes, one for the land and one for the pools. Awake
 * gives each mesh a source callback rather than data; whichever callback runs first builds both
 * parts into _built, and each then moves out its own.
 */
#include "match/maps/terrain.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh_renderer.h"
#include "match/maps/land_builder.h"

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
    // The object is constructed for the checks its constructor makes on the style, and is then
    // dropped.
    [[maybe_unused]] const GroundPainter needsEveryPaint(_style);
}

void Terrain::Awake() {
    Show(&Geometry::Land, _land, *_landRenderer);
    // On a map without a pool symbol the pool renderer is given no mesh at all.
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
    LandBuilder builder(*this);
    while (builder.Step()) continue;
    return builder.TakeResult();
}

}  // namespace Quorvil
