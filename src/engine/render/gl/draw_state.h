/*
 * Describes the settings as a plain value that can be built from a material, compared through its
 * bits, and applied.
 */
#pragma once

#include <cstdint>

#include "engine/render/material.h"

namespace Engine {

/// The fixed-function settings of a draw call.
struct DrawState {
    enum class Bias { None, TowardsViewer, AwayFromSun };

    static DrawState Of(const Material& material);
    static DrawState ForShadow(const Material& material);

    std::uint32_t Bits() const;
    void Apply() const;

    // `Of` fills these by position, so their order matters.
    BlendMode Blend = BlendMode::Opaque;
    CullMode Cull = CullMode::Back;
    Bias DepthBias = Bias::None;
    bool DepthTest = true;
};

}  // namespace Engine
