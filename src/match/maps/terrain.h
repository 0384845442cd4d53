#pragma once

#include <memory>

#include "match/maps/land_style.h"
#include "match/maps/level_map.h"

namespace Engine {
class MeshRenderer;
}

namespace Quorvil {

/// Draws a map as a landscape. It is only seen: nothing is built until something draws it, and it has no colliders.
class Terrain : public Component {
public:
    struct Geometry {
        MeshData Land;  ///< The ground and all that stands on it.
        MeshData Pools;
    };

    void Describe(Fields& fields) override;
    void Validate() const override;

    const LevelMap& Map() const { return _map; }
    const LandStyle& Style() const { return _style; }
    std::uint32_t Seed() const { return static_cast<std::uint32_t>(_seed); }
    /// The same every time.
    Geometry Build() const;

private:
    void Awake() override;

    void Show(MeshData Geometry::*part, Mesh& mesh, MeshRenderer& renderer);

    LevelMap _map;
    int _seed = 0;
    LandStyle _style;
    Ref<MeshRenderer> _landRenderer;
    Ref<MeshRenderer> _poolRenderer;

    std::optional<Geometry> _built;  ///< Each mesh takes its part away.
    Mesh _land;
    Mesh _pools;
};

}  // namespace Quorvil
