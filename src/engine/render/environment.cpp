/*
 * Describes the sky's settings to data and, while enabled, keeps itself listed in the current
 * render scene, where the frame's uniforms look for it.
 */
#include "engine/render/environment.h"

#include "engine/assets/fields.h"
#include "engine/render/render_scene.h"

namespace Engine {

REGISTER_TYPE(Environment);

void Environment::Describe(Fields& fields) {
    fields.Optional("Zenith", Zenith);
    fields.Optional("Horizon", Horizon);
    fields.Optional("SkyLight", SkyLight);
    fields.Optional("GroundLight", GroundLight);
    fields.Optional("CloudColor", CloudColor);
    fields.Optional("Clouds", Clouds).Range(0, 1);
    fields.Optional("Stars", Stars).NotNegative();
    fields.Optional("SunGlow", SunGlow).NotNegative();
    fields.Optional("SunSize", SunSize).NotNegative();
    fields.Optional("HazeStart", HazeStart).NotNegative();
    // Its reciprocal becomes the haze's density, so it may not be 0.
    fields.Optional("HazeDistance", HazeDistance).Positive();
    fields.Optional("Exposure", Exposure).Positive();
    fields.Optional("ShadowCenter", ShadowCenter);
    fields.Optional("ShadowRadius", ShadowRadius).Positive();
}

void Environment::OnEnable() {
    // FrameUniforms::OfScene reads the last entry, so adding at the back makes this one count.
    RenderScene::Current().Environments.push_back(this);
}

void Environment::OnDisable() {
    // The others keep their order, so the one enabled before takes over.
    std::erase(RenderScene::Current().Environments, this);
}

}  // namespace Engine
