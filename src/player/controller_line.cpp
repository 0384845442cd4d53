/*
 * Draws a hand's laser towards its reticle and fades it. Callers place the reticle through
 * `SetReticlePosition`, which also sets the line's length; `LateUpdate` then reads the reticle's
 * position back, scales it and lays the line. The line renderer is optional: without one, the
 * reticle still works and the colour and fade calls do nothing. A fade-out announced by the
 * project context fades the laser too, from `Start` until the component is disabled.
 */
#include "player/controller_line.h"

#include "core/context/qv_project_context.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/texture.h"
#include "player/controllers/xr_controller_model.h"

namespace Quorvil {
namespace {

constexpr float FadeSeconds = 0.3f;
/// A reticle that is put here leaves the line pointing straight ahead.
const Vec3 Nowhere{-9999};

}  // namespace

REGISTER_TYPE(ControllerLine);

void ControllerLine::Describe(Fields& fields) {
    fields.Required("Reticle", Reticle);
    fields.Optional("PanelReticle", _panelReticle);
    fields.Optional("Length", _length).Positive();
    fields.Optional("ReticleDistance", _reticleDistance).Positive();
    fields.Optional("StartOffset", _startOffset);
    fields.Optional("MinLineLength", _minLineLength).NotNegative();
    fields.Optional("MaxLineLength", _maxLineLength).NotNegative();
    fields.Optional("StartAlpha", _startAlpha).Range(0, 1);
    fields.Optional("EndAlpha", _endAlpha).Range(0, 1);
    fields.Optional("Disabled", _disabled);
}

void ControllerLine::Awake() {
    _line = Object().Get<LineRenderer>();
    _reticleSprite = Reticle->Get<SpriteRenderer>();
    // Kept so that `SetOverPanel` can put the first image back.
    if (_reticleSprite) _worldReticle = _reticleSprite->Image;
    _model = Object().GetInChildren<XRControllerModel>(Inactive::Include);
}

void ControllerLine::Start() {
    _fadeOuts = QVProjectContext::Current->FadeOutStarted.Subscribe(this, &ControllerLine::FadeOut);
}

void ControllerLine::OnDisable() {
    _fadeOuts.Cancel();
}

SceneObject& ControllerLine::CurrentOrigin() const {
    // An origin given by `SetFrom` comes first, then the model's, then this object.
    if (_currentOrigin) return *_currentOrigin;
    return _model ? _model->LineOrigin() : Object();
}

void ControllerLine::SetActive(bool state, bool hideReticle) {
    if (_line) _line->SetEnabled(state && !QVProjectContext::IsNonVREnabled());
    Reticle->SetActive(state || !hideReticle);
}

void ControllerLine::SetColor(Color color) {
    if (!_line) return;
    _line->StartColor = color.WithAlpha(_startAlpha);
    _line->EndColor = color.WithAlpha(_endAlpha);
}

void ControllerLine::SetReticlePosition(Vec3 position) {
    // Returns before `_length` is touched, so with no hit the line keeps the length it had. A hit
    // exactly at the world's origin counts as none.
    if (position == Vectors::Zero) return Reticle->SetPosition(Object().ForwardRay().At(_reticleDistance));
    Reticle->SetPosition(position);
    // With the default limits, a hit 6 away gives a line of 1.5, and one 0.1 away gives 0.2.
    _length = Clamp(Distance(CurrentOrigin().Position(), position), _minLineLength, _maxLineLength);
}

void ControllerLine::SetOverPanel(bool overPanel) {
    if (_reticleSprite && _panelReticle) _reticleSprite->Image = overPanel ? _panelReticle : _worldReticle;
}

void ControllerLine::LateUpdate() {
    const Vec3 target = Reticle->Position();
    // Comes before the check below, because the reticle needs its scale even when no line is
    // drawn.
    if (const Camera* camera = Camera::Main()) Reticle->SetLocalScale(Vec3(Distance(camera->Position(), target)));
    if (_disabled || !_line) return;

    const Ray origin = CurrentOrigin().ForwardRay();
    const Vec3 direction = target == Nowhere ? origin.Direction : Normalized(target - origin.Origin);
    // The start lies along the origin's own direction and the end along the way to the reticle.
    // Both are turned from world into local space, and the length counts from the origin, not from
    // the offset start.
    _line->SetEnds(Object().InverseTransformPoint(origin.At(_startOffset)),
                   Object().InverseTransformPoint(origin.Origin + direction * _length));
}

void ControllerLine::FadeOut() {
    if (_line) Run(FadeTo(Colors::Clear, Colors::Clear));
}

void ControllerLine::FadeIn(Color color) {
    if (_line) Run(FadeTo(color.WithAlpha(_startAlpha), color.WithAlpha(_endAlpha)));
}

Routine ControllerLine::FadeTo(Color start, Color end) {
    const Color firstStart = _line->StartColor;
    const Color firstEnd = _line->EndColor;
    // Frames of 0.12 s give t = 0, 0.4 and 0.8, and the next step ends the loop. The last mix
    // falls short of the target, so the exact colours are set afterwards.
    for (float t = 0; t < 1; t += Time::Delta() / FadeSeconds) {
        _line->StartColor = Lerp(firstStart, start, t);
        _line->EndColor = Lerp(firstEnd, end, t);
        co_await NextFrame();
    }
    _line->StartColor = start;
    _line->EndColor = end;
}

}  // namespace Quorvil
