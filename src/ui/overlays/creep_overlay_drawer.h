#pragma once

#include <array>

#include "core/prelude.h"
#include "engine/base/curve.h"
#include "engine/render/property_block.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Quorvil {

class CreepFactory;
class CreepUnit;

/// Draws the health and shield bars of the hurt creeps in one call, facing the player.
class CreepOverlayDrawer : public Component {
public:
    /// The shader has room for this many.
    static constexpr int MaxBars = 64;

    void Describe(Fields& fields) override;
    /// How many bars this frame shows.
    int BarCount() const { return _barCount; }

private:
    void Start() override;
    void LateUpdate() override;
    void AddBar(const CreepUnit& creep, Vec3 eye);

    Ref<Mesh> _mesh;
    Ref<Material> _material;
    Curve _sizeFalloff = Curve::Linear({{0, 1}, {15, 0.3f}});  ///< By the distance in metres.
    float _size = 0.05f;                                       ///< Divides.

    Ref<CreepFactory> _factory;
    int _barCount = 0;
    std::array<Mat4, MaxBars> _matrices{};
    std::array<float, MaxBars> _healthValues{};
    std::array<float, MaxBars> _shieldValues{};
    PropertyBlock _block;
};

}  // namespace Quorvil
