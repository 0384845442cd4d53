#pragma once

#include "core/prelude.h"
#include "engine/motion/tween.h"

namespace Engine {
class CanvasGroup;
}

namespace Quorvil {

/// Showing and hiding a canvas group that is not a view's.
namespace UIExtensions {

/// Whether its controls answer and it catches pointers.
void SetTakesInput(CanvasGroup& group, bool takesInput);
void ForceShow(CanvasGroup& group);
void ForceHide(CanvasGroup& group);
/// Tweens in from clear; it takes input once it is there.
Tween Show(CanvasGroup& group, float duration);
/// Tweens out; it takes no input from now on.
Tween Hide(CanvasGroup& group, float duration);
/// Linear and in real time, with the first step taken at once.
Routine BlendAlpha(Ref<CanvasGroup> group, float from, float to, float duration);

}  // namespace UIExtensions

namespace UiExtentions {

/// Fades in real time and rests at the end for a tenth of the duration. It goes on while the group's object is off.
RoutineHandle Fade(CanvasGroup& group, float from, float to, float duration);

}  // namespace UiExtentions

namespace Extensions {

void Show(CanvasGroup& group, bool show, bool affectInteractivity = true);

}  // namespace Extensions

}  // namespace Quorvil
