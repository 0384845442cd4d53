#pragma once

#include <span>

#include "engine/base/random.h"
#include "engine/render/models/mesh_builder.h"
#include "match/maps/land_facets.h"
#include "match/maps/land_shape.h"
#include "match/maps/prop_kit.h"

namespace Quorvil {

/// Merges all that stands on the land into one mesh: first what the map draws, then the region's props round it. It
/// reads no asset, so it may work on any thread.
class Scenery {
public:
    /// `mesh` holds the ground already. All of the kit must be built.
    Scenery(const LandShape& shape, const PropKit& kit, std::span<const LandFacet> facets, MeshData& mesh);

    /// Adds the next kind of thing. False once nothing is left.
    bool Step();

private:
    struct Footprint {
        Vec2 Center;
        float Radius;
    };

    /// All that has a place of its own.
    void AddFixtures();
    void AddBuildings();
    void AddBridges();
    void AddFeatures();
    /// The share of the region's props that the triangles left over from the map pay for.
    float AffordableShare();
    void Scatter(const PropScatter& scatter, const Prop& prop, int count);
    bool TryPlace(const PropScatter& scatter, const Prop& prop, const LandPoint& spot);
    bool HasRoom(const LandPoint& spot, float radius) const;
    void Add(const Prop& prop, Vec3 position, float yaw, Vec3 scale = Vectors::One, float shade = 1);
    void LightGround(Vec3 centre, float reach, Color light);

    const LandShape& _shape;
    const LevelMap& _map;
    const LandStyle& _style;
    const PropKit& _kit;
    std::span<const LandFacet> _facets;
    MeshData& _mesh;
    std::size_t _groundVertices;
    RandomStream _random;
    std::vector<Footprint> _taken;
    std::optional<float> _share;  ///< Known once the fixtures stand.
    std::size_t _scattered = 0;
};

}  // namespace Quorvil
