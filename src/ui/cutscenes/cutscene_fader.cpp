/*
 * Compares the camera's distance from the tracking space with a limit in every frame and starts a
 * fade whenever the answer changes. The routine drives the black and the notice together through
 * ShowLevel. Nothing happens until SetUp has found the fader, since Update returns without it.
 */
#include "ui/cutscenes/cutscene_fader.h"

#include "core/scenes/vr_fader.h"
#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace Quorvil {

namespace {

constexpr float NoticeDistance = 0.6f;

}  // namespace

REGISTER_TYPE(CutsceneFader);

void CutsceneFader::Describe(Fields& fields) {
    fields.Required("TrackingSpace", _trackingSpace);
    fields.Required("Camera", _camera);
    fields.Required("TextTransform", _textTransform);
    fields.Optional("Threshold", _threshold).NotNegative();
    fields.Optional("FadeDistance", _fadeDistance).Positive();
    fields.Optional("FadeDuration", _fadeDuration).Positive();
}

Routine CutsceneFader::SetUp() {
    co_await Frames(3);
    _fader = &_camera->Require<VRFader>();
    _text = &_textTransform->Require<TextBase>();
    // ShowLevel scales this colour, so it is read before any fade changes the text.
    _startColor = _text->GetColor();
    _textTransform->SetActive(false);
    DrawUnderNotice();
}

void CutsceneFader::Update() {
    if (!_fader) return;
    const float distance = Length(Flat(_camera->Position() - _trackingSpace->Position()));
    // The limit depends on the current state, so a head hovering near it causes no flicker. With
    // the defaults, black starts beyond 0.4 and ends below 0.2; at 0.3 the state stays as it is.
    const bool show = _prevShow ? distance >= _fadeDistance - _threshold : distance > _fadeDistance + _threshold;
    if (show != std::exchange(_prevShow, show)) {
        // Two fades running at once would overwrite each other's level in every frame.
        _fadeRoutine.Stop();
        _fadeRoutine = Run(Fade(show));
    }
    _textTransform->SetPose(_camera->ForwardRay().At(NoticeDistance), LookRotation(_camera->Forward()));
    DrawUnderNotice();
    // The fade with which the scene opens clears the view as it ends, wherever the player stands.
    if (show && !_fadeRoutine.IsRunning()) ShowLevel(1);
}

Routine CutsceneFader::Fade(bool toBlack) {
    if (toBlack) _textTransform->SetActive(true);
    for (float progress = 0; progress < 1; progress += Time::Delta() / _fadeDuration) {
        ShowLevel(toBlack ? progress : 1 - progress);
        co_await NextFrame();
    }
    // The loop ends without showing the last step, so the end level is set here exactly.
    ShowLevel(toBlack ? 1 : 0);
    _textTransform->SetActive(toBlack);
    _fader->FadeRenderer().SetEnabled(toBlack);
}

void CutsceneFader::ShowLevel(float level) {
    _fader->SetFadeLevel(level);
    _text->SetColor(_startColor * level);
    DrawUnderNotice();
}

void CutsceneFader::DrawUnderNotice() {
    // Gives the black the opaque order, so that the notice is drawn over it.
    if (Material* material = _fader->FadeRenderer().SharedMaterial()) material->RenderOrder = RenderOrders::Opaque;
}

}  // namespace Quorvil
