#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

struct QualitySettings {
    void Describe(Fields& fields);

    std::string Name;
    int Samples = 1;  ///< A pixel, for anti-aliasing.
    int ShadowMapSize = 1024;
    bool SoftShadows = false;
    int PointLights = 0;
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
