/*
 * Paints a scene on the processor with two rasterisers: one looks along the sunlight and serves as
 * a shadow map, the other looks from the eye at twice the picture's size. Each sample that finds a
 * triangle is shaded from its blended vertex, and an empty one takes the horizon's colour. Four
 * samples are averaged into each pixel, which smooths the edges.
 */
#include "engine/render/stills/still_life.h"

#include "engine/render/linear_light.h"
#include "engine/render/stills/rasteriser.h"

namespace Engine {
namespace {

// Steps to the pixels of a two by two block, both for a picture's samples and for shadow lookups.
constexpr std::array<glm::ivec2, 4> Quarters{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
constexpr int ShadowMapSize = 1024;
constexpr float ShadowOffset = 0.04f;  ///< Metres off a surface, so that it does not shade itself.
constexpr float BounceLight = 0.1f;
constexpr float GlowDimming = 0.75f;
constexpr float ToneKnee = 0.65f;

Vec3 ToneMap(Vec3 light) {
    // Light up to the knee passes unchanged, and the excess is squeezed so that the sum stays
    // below 1: 1.0 becomes 0.65 + 0.175 = 0.825. The square root then turns linear light roughly
    // into display values.
    const Vec3 over = glm::max(light - ToneKnee, 0.0f);
    return glm::sqrt(glm::clamp(light, 0.0f, ToneKnee) + over * (1 - ToneKnee) / (over + (1 - ToneKnee)));
}

class Lighting {
public:
    // The inverse maps a box around `ShadowCenter`, turned with the sun, to the clip cube, so a
    // smaller depth is nearer the sun. `_air` refers into the still, which must outlive this
    // object.
    explicit Lighting(const StillLife& still)
        : _air(still.Air),
          _toSun(still.SunRotation * -Vectors::Forward),
          _sunLight(Linear(still.SunColor) * still.SunIntensity),
          _shadows(still.Geometry, glm::inverse(Compose(_air.ShadowCenter, still.SunRotation, Vec3(_air.ShadowRadius))),
                   glm::ivec2(ShadowMapSize)) {}

    Vec3 Shade(const Vertex& surface) const {
        const Vec3 normal = surface.Normal;
        const float bounce = Clamp01(-glm::dot(Flat(normal), _toSun)) * BounceLight;
        const float facing = Clamp01(glm::dot(normal, _toSun));
        const float direct = facing > 0 ? facing * (1.35f - 0.3f * facing) * SunShare(surface) : 0;
        const Vec3 light =
            Lerp(Linear(_air.GroundLight), Linear(_air.SkyLight), normal.y / 2 + 0.5f) + _sunLight * (bounce + direct);
        const Vec3 given = Linear(surface.Tint) * (light * (1 - GlowDimming * Clamp01(surface.Glow)) + surface.Glow);

        const float hazyWay = std::max(Distance(surface.Position, _air.ShadowCenter) - _air.HazeStart, 0.0f);
        // Half of the surface's colour is left at `HazeDistance` beyond the start. The horizon is
        // mixed in after tone mapping, so full haze matches the empty background.
        return Lerp(Rgb(_air.Horizon), ToneMap(given * _air.Exposure), std::exp2(-hazyWay / _air.HazeDistance));
    }

private:
    float SunShare(const Vertex& surface) const {
        const Vec4 at = _shadows.Project(surface.Position + (surface.Normal + _toSun) * ShadowOffset);
        if (std::min(at.x, at.y) < 0 || std::max(at.x, at.y) > ShadowMapSize) return 1;
        // Taking off a half finds the four pixels whose middles surround the point: 10.2 gives 9
        // and 10, with middles 9.5 and 10.5.
        const auto isLit = [&](glm::ivec2 step) { return at.z < _shadows.At(glm::ivec2(at - 0.5f) + step).Depth; };
        return static_cast<float>(std::ranges::count_if(Quarters, isLit)) / Quarters.size();
    }

    const Atmosphere& _air;
    Vec3 _toSun;
    Vec3 _sunLight;
    Rasteriser _shadows;
};

}  // namespace

Bitmap StillLife::Paint(glm::ivec2 size) const {
    const Lighting lighting(*this);
    const Rasteriser seen(Geometry, Eye.WorldToClip(), size * 2);

    Bitmap picture = Bitmap::Blank(size.x, size.y);
    for (glm::ivec2 pixel(0); pixel.y < size.y; ++pixel.y) {
        for (pixel.x = 0; pixel.x < size.x; ++pixel.x) {
            Vec3 color(0);
            for (const glm::ivec2 quarter : Quarters) {
                const glm::ivec2 sample = pixel * 2 + quarter;
                const bool empty = seen.At(sample).Triangle == Rasteriser::Nothing;
                color += empty ? Rgb(Air.Horizon) : lighting.Shade(seen.SurfaceAt(sample));
            }
            const Vec2 fromMiddle = Vec2(pixel) / Vec2(size) * 2.0f - 1.0f;
            // The dot product is 0 in the middle and 2 at the bottom left corner, so halving it
            // takes off the whole `Vignette` there.
            color *= (1 - Vignette * glm::dot(fromMiddle, fromMiddle) / 2) / Quarters.size();
            picture.SetPixel(pixel.x, pixel.y, {color.r, color.g, color.b, 1});
        }
    }
    return picture;
}

}  // namespace Engine
