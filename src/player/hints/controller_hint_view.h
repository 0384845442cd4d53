#pragma once

#include "core/prelude.h"

namespace Engine {
class LineRenderer;
class RectTransform;
class RichText;
}  // namespace Engine

namespace Quorvil {

/// The parts of one floating label: its rectangle and text, and its leader line on a child.
class ControllerHintView : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<RectTransform> Rect;
    Ref<RichText> Text;
    Ref<LineRenderer> Line;
};

}  // namespace Quorvil
