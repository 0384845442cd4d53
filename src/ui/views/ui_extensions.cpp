/*
 * Sets or animates a canvas group's alpha, in part together with its input flags. ForceShow and
 * ForceHide go through Extensions::Show and act at once; the timed calls are either tweens, which
 * also switch input, or routines, which touch alpha alone.
 */
#include "ui/views/ui_extensions.h"

#include "engine/canvas/canvas_group.h"
#include "engine/motion/tweens.h"

namespace Quorvil {

namespace {

Tween TweenAlpha(CanvasGroup& group, float from, float to, float duration) {
    return Tweens::To(&group, from, to, duration, [&group](float alpha) { group.Alpha = alpha; });
}

Routine FadeAndRest(Ref<CanvasGroup> group, float from, float to, float duration) {
    constexpr float EndOfRest = 1.1f;
    // Running t to 1.1 gives the rest: a duration of 2 seconds lasts about 2.2. A duration of 0
    // skips the loop and so the division.
    for (float t = 0; duration > 0 && t < EndOfRest; t += Time::RealDelta() / duration) {
        group->Alpha = Lerp(from, to, t);
        co_await NextFrame();
    }
    group->Alpha = to;
}

}  // namespace

void UIExtensions::SetTakesInput(CanvasGroup& group, bool takesInput) {
    group.Interactable = takesInput;
    group.BlocksRaycasts = takesInput;
}

void UIExtensions::ForceShow(CanvasGroup& group) {
    Extensions::Show(group, true);
}

void UIExtensions::ForceHide(CanvasGroup& group) {
    Extensions::Show(group, false);
}

Tween UIExtensions::Show(CanvasGroup& group, float duration) {
    return TweenAlpha(group, 0, 1, duration).OnComplete([&group] { SetTakesInput(group, true); });
}

Tween UIExtensions::Hide(CanvasGroup& group, float duration) {
    SetTakesInput(group, false);
    // Starts from the present alpha, so hiding a half-shown group does not jump to full first.
    return TweenAlpha(group, group.Alpha, 0, duration);
}

Routine UIExtensions::BlendAlpha(Ref<CanvasGroup> group, float from, float to, float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::RealDelta();
        group->Alpha = Lerp(from, to, elapsed / duration);
        co_await NextFrame();
    }
    // The last step may overshoot, say 0.31 of 0.3 seconds, so the end value is set exactly.
    group->Alpha = to;
}

RoutineHandle UiExtentions::Fade(CanvasGroup& group, float from, float to, float duration) {
    return Routines::Run(&group, FadeAndRest(&group, from, to, duration));
}

void Extensions::Show(CanvasGroup& group, bool show, bool affectInteractivity) {
    group.Alpha = show ? 1 : 0;
    if (affectInteractivity) UIExtensions::SetTakesInput(group, show);
}

}  // namespace Quorvil
