/*
 * Reads a light's settings from its fields, and lists the light in the current scene by plain
 * pointer from `OnEnable` until `OnDisable` takes it out.
 */
#include "engine/render/light.h"

#include "engine/assets/fields.h"
#include "engine/render/render_scene.h"

namespace Engine {

REGISTER_TYPE(Light);

void Light::Describe(Fields& fields) {
    fields.Optional("Kind", Kind);
    fields.Optional("Color", Tint);
    // An intensity of 0 is allowed, but a range of 0 is not.
    fields.Optional("Intensity", Intensity).NotNegative();
    fields.Optional("Range", Range).Positive();
}

void Light::OnEnable() {
    RenderScene::Current().Lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(RenderScene::Current().Lights, this);
}

}  // namespace Engine
