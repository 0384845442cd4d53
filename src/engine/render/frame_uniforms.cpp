#include "engine/render/frame_uniforms.h"

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/linear_light.h"
#include "engine/render/render_scene.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

/// Lights a scene that has no sun of its own, so that models never look flat.
const Vec3 StandInSunAngles{50, -30, 0};
/// How far the shadows' box reaches towards the sun and away from it, in radii.
constexpr float ShadowDepth = 2.5f;
constexpr float ShadowOffsetTexels = 1.4f;
/// Shaders' clocks start over after this many seconds, before single precision makes them jerk.
constexpr double ClockPeriod = 7200;

void SetAtmosphere(FrameUniforms& frame, const Atmosphere& air) {
    frame.SkyLight = Linear(air.SkyLight);
    frame.GroundLight = Linear(air.GroundLight);
    frame.Exposure = air.Exposure;
    frame.Zenith = Rgb(air.Zenith);
    frame.Horizon = Rgb(air.Horizon);
    frame.HazeStart = air.HazeStart;
    frame.HazeDensity = 1 / air.HazeDistance;
    frame.CloudColor = Rgb(air.CloudColor);
    frame.Clouds = air.Clouds;
    frame.SunSize = glm::radians(air.SunSize);
    frame.Stars = air.Stars;
}

/// The shadows' box stands still in the world, so their edges do not crawl when the head moves.
void SetSun(FrameUniforms& frame, const Atmosphere& air, const Light* sun) {
    const Quat rotation = sun ? sun->Object().Rotation() : Euler(StandInSunAngles);
    const Vec3 color = sun ? Linear(sun->Tint) : Vectors::One;
    frame.ToSun = rotation * -Vectors::Forward;
    frame.SunLight = color * (sun ? sun->Intensity : 1.0f);
    frame.SunGlow = color * air.SunGlow;

    const Vec3 reach = Vec3(1, 1, ShadowDepth) * air.ShadowRadius;
    frame.WorldToClip = glm::inverse(Compose(air.ShadowCenter, rotation, reach));
    frame.WorldToShadow = Compose(Vec3(0.5f), NoRotation, Vec3(0.5f)) * frame.WorldToClip;
    frame.ShadowTexel = 1.0f / static_cast<float>(Graphics::Quality().ShadowMapSize);
    frame.ShadowOffset = ShadowOffsetTexels * frame.ShadowTexel * 2 * air.ShadowRadius;
}

/// Keeps the lights that look largest and brightest from where the viewer stands.
void SetPointLights(FrameUniforms& frame, const DrawList& list) {
    const int limit = Graphics::Quality().PointLights;
    std::array<float, MaxPointLights> weights{};
    for (const Light* light : RenderScene::Current().Lights) {
        if (limit == 0 || light->Kind != LightKind::Point || !list.IsVisible(light->Position(), light->Range)) continue;
        const float weight = light->Intensity * light->Range / (1 + Distance(light->Position(), list.ViewerPosition()));
        const auto weakest = std::min_element(weights.begin(), weights.begin() + limit);
        if (weight <= *weakest) continue;

        *weakest = weight;
        const auto slot = static_cast<int>(weakest - weights.begin());
        frame.PointPlaces[slot] = {light->Position(), 1 / (light->Range * light->Range)};
        frame.PointLights[slot] = {Linear(light->Tint) * light->Intensity, 0};
        frame.PointLightCount = std::max(frame.PointLightCount, slot + 1);
    }
}

}  // namespace

FrameUniforms FrameUniforms::OfScene(const DrawList& list) {
    const RenderScene& scene = RenderScene::Current();
    const Atmosphere air = scene.Environments.empty() ? Atmosphere{} : *scene.Environments.back();
    const Light* sun = nullptr;
    for (const Light* light : scene.Lights) {
        if (light->Kind == LightKind::Sun) sun = light;
    }

    FrameUniforms frame{};
    frame.GameTime = static_cast<float>(std::fmod(Time::Precise(TimeKind::Scaled), ClockPeriod));
    frame.RealTime = static_cast<float>(std::fmod(Time::Precise(TimeKind::Real), ClockPeriod));
    SetAtmosphere(frame, air);
    SetSun(frame, air, sun);
    SetPointLights(frame, list);
    return frame;
}

FrameUniforms FrameUniforms::SeenFrom(const View& view) const {
    FrameUniforms frame = *this;
    frame.WorldToClip = view.WorldToClip();
    frame.WorldToView = view.WorldToView();
    frame.Tangents = {view.Tangents.Left, view.Tangents.Right, view.Tangents.Down, view.Tangents.Up};
    frame.Eye = view.Position;
    return frame;
}

}  // namespace Engine
