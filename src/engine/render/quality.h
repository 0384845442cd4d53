#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

/// The shaders have room for this many.
inline constexpr int MaxPointLights = 6;

struct QualitySettings {
    void Describe(Fields& fields);

    std::string Name;
    int Samples = 1;  ///< A pixel, for anti-aliasing.
    int ShadowMapSize = 1024;
    bool SoftShadows = false;
    int PointLights = 0;       ///< They need `FineShading`.
    bool FineShading = false;  ///< Highlights for each pixel in place of each vertex, and more detailed clouds.
    float ParticleShare = 1.0f;
};

/// The asset "Engine/Quality".
class QualityLevels : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<QualitySettings> Levels;
};

}  // namespace Engine
