/*
 * Derives the fixed-function settings of a draw from its material, packs them into a number for
 * batch keys, and sets them in OpenGL. Apply sets what each draw depends on and restores nothing
 * afterwards, so the last draw's settings stay in force.
 */
#include "engine/render/gl/draw_state.h"

#include <epoxy/gl.h>

namespace Engine {
namespace {

// In a surface's depth slope per pixel, and in the depth buffer's smallest steps.
constexpr float DecalSlopeBias = -1.0f;
constexpr float DecalStepBias = -4.0f;
// Positive values push casters away from the sun, so that a lit surface does not shadow itself.
constexpr float ShadowSlopeBias = 1.5f;
constexpr float ShadowStepBias = 3.0f;

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

/// The picture's own alpha stays as it is: a headset may blend the picture by it.
void SetBlend(BlendMode mode) {
    const auto use = [](GLenum source, GLenum target) { glBlendFuncSeparate(source, target, GL_ZERO, GL_ONE); };
    Switch(GL_BLEND, mode != BlendMode::Opaque);
    switch (mode) {
        // With blending switched off the blend function has no effect, so it can stay as it was.
        case BlendMode::Opaque: return;
        case BlendMode::Alpha: return use(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Additive: return use(GL_SRC_ALPHA, GL_ONE);
        case BlendMode::Premultiplied: return use(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Multiply: return use(GL_DST_COLOR, GL_ZERO);
    }
}

}  // namespace

DrawState DrawState::Of(const Material& material) {
    return {material.Blend, material.Cull, material.DepthBias ? Bias::TowardsViewer : Bias::None, material.DepthTest};
}

DrawState DrawState::ForShadow(const Material& material) {
    // Blending and depth testing keep their defaults, so casters always write depth.
    return {.Cull = material.Cull, .DepthBias = Bias::AwayFromSun};
}

std::uint32_t DrawState::Bits() const {
    // Each field has four bits to itself, so an enum here must stay below 16 values. AwayFromSun
    // with depth testing gives 2 << 4 | 1 = 33, plus the bits for culling.
    return static_cast<int>(Blend) << 12 | static_cast<int>(Cull) << 8 | static_cast<int>(DepthBias) << 4 | DepthTest;
}

void DrawState::Apply() const {
    SetBlend(Blend);
    Switch(GL_CULL_FACE, Cull != CullMode::Off);
    glFrontFace(GL_CW);
    glCullFace(Cull == CullMode::Front ? GL_FRONT : GL_BACK);
    Switch(GL_DEPTH_TEST, DepthTest);
    glDepthFunc(GL_LEQUAL);
    // Blended surfaces are tested against depth but do not write it, or they would hide blended
    // ones drawn later behind them.
    glDepthMask(Blend == BlendMode::Opaque);
    Switch(GL_POLYGON_OFFSET_FILL, DepthBias != Bias::None);
    if (DepthBias == Bias::TowardsViewer) glPolygonOffset(DecalSlopeBias, DecalStepBias);
    if (DepthBias == Bias::AwayFromSun) glPolygonOffset(ShadowSlopeBias, ShadowStepBias);
}

}  // namespace Engine
