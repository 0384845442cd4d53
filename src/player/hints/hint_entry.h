#pragma once

#include "core/localization/localized_string.h"
#include "player/hints/controller_hint_view.h"

namespace Quorvil {

/// The controls that have labels. `X` and `Y` stand for the lower and the upper face button of either hand.
enum class Touch { None, X, Y, Trigger, Stick, Grip };

/// One label of a controller's model, and the line that joins it to its button.
class HintEntry {
public:
    void Describe(Fields& fields);

    void CreateLine(const ControllerHintView& prefab);
    /// Places the label to face the viewer, and draws the line to its near corner and along its bottom.
    void UpdateLine() const;
    void UpdateLanguage() const;

    /// Nothing until the model has woken. Showing and hiding do nothing then.
    ControllerHintView* View() const { return _view; }
    bool IsShown() const { return _view && _view->Object().IsActiveSelf(); }
    void SetShown(bool shown) const;

    Touch TouchInput = Touch::None;
    Ref<SceneObject> Transform;  ///< The anchor, in whose space the offsets are.
    Vec3 Offset{0};              ///< From the line's start to the label.
    Vec3 StartOffset{0};         ///< From the anchor to the line's start.
    float Depth = 0;             ///< How much of the way to the label is left undrawn.
    LocalizedString Text;

private:
    Ref<ControllerHintView> _view;
    bool _left = false;
};

}  // namespace Quorvil
