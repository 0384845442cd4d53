/*
 * Shows and hides a panel through its canvas group's alpha, its input flags and the raycast
 * targets of its graphics. Init records those targets, so it must run before the first hide, or it
 * would record them as off. One fade runs at a time, and the back key is heard only while Open is
 * set.
 */
#include "ui/views/base_view.h"

#include "core/audio/qv_audio.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/input/input.h"
#include "ui/views/ui_extensions.h"

namespace Quorvil {

void BaseView::Init() {
    CanvasGroup = Object().Get<Engine::CanvasGroup>();
    if (!CanvasGroup) Log::Info("No CanvasGroup at object {}", Object().Name());
    Initialize();
    SetupListeners();
    _graphics.clear();
    for (const Ref<Graphic>& each : Object().GetAllInChildren<Graphic>())
        _graphics.push_back({each, each->RaycastTarget});
}

void BaseView::ForceShow() {
    CheckCanvasGroup();
    _fade.Stop();
    CanvasGroup->Alpha = 1;
    SetTakesInput(true);
    OnShow();
    MarkOpen();
}

void BaseView::ForceHide() {
    CheckCanvasGroup();
    _fade.Stop();
    CanvasGroup->Alpha = 0;
    SetTakesInput(false);
    OnHide();
    Open = false;
}

RoutineHandle BaseView::Fade(float endAlpha, float duration) {
    CheckCanvasGroup();
    _fade.Stop();
    return _fade = Run(FadeRoutine(endAlpha, duration));
}

void BaseView::CheckCanvasGroup() {
    if (!CanvasGroup) CanvasGroup = &Object().GetOrAdd<Engine::CanvasGroup>();
}

void BaseView::Update() {
    if (!IsBackPressed()) return;
    QVAudio::PlayClick();
    OnBack();
}

bool BaseView::IsBackPressed() const {
    return Open && _openedInFrame != Time::Frame() && Input::WentDown(Key::Backspace);
}

void BaseView::SwitchOn(bool force) {
    force ? ForceShow() : Show();
    OnShow();
    MarkOpen();
}

void BaseView::SwitchOff(bool force) {
    force ? ForceHide() : Hide();
    OnHide();
    Open = false;
}

void BaseView::MarkOpen() {
    // Stamped only on the change to open; a fade that ends later keeps the first frame.
    if (!Open) _openedInFrame = Time::Frame();
    Open = true;
}

void BaseView::SetTakesInput(bool takesInput) {
    UIExtensions::SetTakesInput(*CanvasGroup, takesInput);
    for (const auto& [element, raycastTarget] : _graphics) {
        // A graphic that was no target when Init ran stays none when the view is shown.
        if (element) element->RaycastTarget = takesInput && raycastTarget;
    }
}

Routine BaseView::FadeRoutine(float endAlpha, float duration) {
    co_await Frames(2);
    // Input stops before the alpha falls and returns only at full alpha. A fade to 0.5 leaves
    // input alone, yet counts as closed.
    if (endAlpha == 0) SetTakesInput(false);
    co_await UIExtensions::BlendAlpha(CanvasGroup, CanvasGroup->Alpha, endAlpha, duration);
    if (endAlpha == 1) {
        SetTakesInput(true);
        MarkOpen();
    } else {
        Open = false;
    }
}

}  // namespace Quorvil
