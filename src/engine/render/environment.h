#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace Engine {

/// The sky, the light that comes from it, and the air. The defaults are a clear day.
struct Atmosphere {
    Color Zenith{0.20f, 0.42f, 0.78f, 1.0f};
    Color Horizon{0.76f, 0.85f, 0.92f, 1.0f};  ///< Also the haze's colour, so the land melts into the sky.
    Color SkyLight{0.56f, 0.66f, 0.86f, 1.0f};
    Color GroundLight{0.48f, 0.43f, 0.42f, 1.0f};
    Color CloudColor{1.0f, 0.98f, 0.95f, 1.0f};
    float Clouds = 0.4f;  ///< The share of the sky that they cover.
    float Stars = 0.0f;
    float SunGlow = 1.0f;
    float SunSize = 2.0f;        ///< Degrees from the disc's middle to its edge; 0 hides it.
    float HazeStart = 10.0f;     ///< Metres of clear air.
    float HazeDistance = 45.0f;  ///< Metres beyond that at which half of a thing's colour is lost.
    float Exposure = 1.0f;
    Vec3 ShadowCenter{0.0f};
    float ShadowRadius = 9.0f;  ///< Metres. Shadows fade out beyond it; the smaller it is, the sharper they are.
};

/// Gives its scene a sky. The newest enabled one counts.
class Environment : public Component, public Atmosphere {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
