#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/base/color.h"

namespace Engine {

/// A look that graphics can share. Only a differing depth test costs a draw call.
class GraphicMaterial : public Asset {
public:
    void Describe(Fields& fields) override;

    Color Tint;
    float Saturation = 1;           ///< 0 is grey.
    std::optional<bool> DepthTest;  ///< Overrides the canvas's.
};

}  // namespace Engine
