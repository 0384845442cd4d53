#pragma once

#include <array>
#include <cstdint>

#include "engine/render/quality.h"
#include "engine/render/view.h"

namespace Engine {

class DrawList;

/// The shaders' `Frame` block, byte for byte. Include/Common.glsl explains its members.
struct FrameUniforms {
    /// Fills in the light and air of the current world, as they matter to the list's viewer.
    static FrameUniforms OfScene(const DrawList& list);
    /// The same frame from one point of view.
    FrameUniforms SeenFrom(const View& view) const;

    Mat4 WorldToClip;  ///< The sun's, until `SeenFrom` replaces it.
    Mat4 WorldToView;
    Mat4 WorldToShadow;
    Vec4 Tangents;
    Vec3 Eye;
    float GameTime;
    Vec3 ToSun;
    float RealTime;
    Vec3 SunLight;
    float ShadowTexel;
    Vec3 SkyLight;
    float ShadowOffset;
    Vec3 GroundLight;
    float Exposure;
    Vec3 Zenith;
    float HazeStart;
    Vec3 Horizon;
    float HazeDensity;
    Vec3 CloudColor;
    float Clouds;
    Vec3 SunGlow;
    float SunSize;
    float Stars;
    std::int32_t PointLightCount;
    Vec2 Padding;
    std::array<Vec4, MaxPointLights> PointPlaces;
    std::array<Vec4, MaxPointLights> PointLights;
};

}  // namespace Engine
