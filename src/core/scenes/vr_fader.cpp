/*
 * Fades the view by changing the alpha of one material on a quad that Awake builds. Paint sets the
 * alpha, and the Fade routines call it once a frame with a value worked out from the elapsed time.
 * Whether the quad is drawn is a separate switch on the renderer, so a fade can end painted but
 * hidden.
 */
#include "core/scenes/vr_fader.h"

#include "core/context/qv_project_context.h"
#include "engine/assets/fields.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/pointer_input_module.h"
#include "engine/render/mesh_renderer.h"

namespace Quorvil {
namespace {

/// Four metres square and one ahead, which is wider than a headset's view.
MeshData ViewCoveringQuad() {
    // Maps 0..1 to -2..2, so corner(0, 1) lies at (-2, 2, 1). The normal points back at the
    // camera.
    const auto corner = [](float u, float v) {
        return Vertex{.Position = {4 * u - 2, 4 * v - 2, 1}, .Normal = -Vectors::Forward, .Uv = {u, v}};
    };
    MeshData quad;
    quad.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    return quad;
}

}  // namespace

REGISTER_TYPE(VRFader);

VRFader::VRFader() = default;
VRFader::~VRFader() = default;

void VRFader::FadeOut() {
    Instance()->Run(Instance()->Fade(0, 1));
    QVProjectContext::Current->FadeOutStarted.Emit();
}

void VRFader::FadeIn() {
    Instance()->Run(Instance()->Fade(1, 0));
}

void VRFader::Describe(Fields& fields) {
    // Fade divides by this value.
    fields.Optional("FadeTime", fadeTime).Positive();
    fields.Optional("FadeColor", fadeColor);
    fields.Optional("FadeOnStart", fadeOnStart);
    fields.Optional("RenderQueue", renderQueue);
}

void VRFader::Awake() {
    _material = std::make_unique<Material>("UI/Unlit/Transparent");
    _quad = std::make_unique<Mesh>(ViewCoveringQuad());
    _renderer = &Object().Add<MeshRenderer>();
    _renderer->SetMesh(_quad.get());
    _renderer->SetMaterial(_material.get());
    Paint(fadeOnStart ? 1 : 0);
}

void VRFader::OnEnable() {
    if (!fadeOnStart) SetFadeLevel(0);
}

void VRFader::Start() {
    if (fadeOnStart) Run(Fade(1, 0));
}

void VRFader::OnDestroy() {
    // The renderer was given raw pointers to the mesh and material that this object owns, so it
    // must not outlive them.
    if (_renderer) _renderer->Destroy();
}

Routine VRFader::Fade(float startAlpha, float endAlpha) {
    // A caller may run this on an owner that outlives the scene.
    const Ref<VRFader> self = this;
    // Input goes off for a fade that ends at 1 and comes back on with the next one that ends
    // elsewhere, such as Fade(1, 0).
    if (PointerInputModule* module = EventSystem::Module()) module->SetEnabled(endAlpha != 1);
    // `self` is tested before `fadeTime`, because the fader may have been destroyed during the
    // wait. Time advances before painting: with a `fadeTime` of 2 and frames of 0.5, a fade from 0
    // to 1 paints 0.25, 0.5, 0.75 and 1.
    for (float elapsed = 0; self && elapsed < fadeTime;) {
        elapsed += Time::Delta();
        SetFadeLevel(Lerp(startAlpha, endAlpha, elapsed / fadeTime));
        co_await EndOfFrame();
    }
}

Routine VRFader::Fade(float startAlpha, float endAlpha, float duration) {
    const Ref<VRFader> self = this;
    _renderer->SetEnabled(true);
    // A duration of 0 paints nothing and goes straight to hiding the quad.
    for (float elapsed = 0; self && elapsed < duration;) {
        elapsed += Time::Delta();
        Paint(Lerp(startAlpha, endAlpha, elapsed / duration));
        co_await EndOfFrame();
    }
    if (self) _renderer->SetEnabled(false);
}

void VRFader::SetFadeLevel(float level) {
    Paint(level);
    _renderer->SetEnabled(true);
}

void VRFader::SetUIFade(float level) {
    _uiFadeAlpha = Clamp01(level);
    SetFadeLevel(_currentAlpha);
}

void VRFader::Paint(float alpha) {
    _currentAlpha = alpha;
    _material->SetMainColor(fadeColor.WithAlpha(alpha));
    // Set on each paint, so a change to the public `renderQueue` takes effect with the next one.
    _material->RenderOrder = renderQueue;
}

}  // namespace Quorvil
