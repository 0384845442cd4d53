/*
 * Ties a label to its rectangle, text and line. All three are required because HintEntry uses them
 * without checking.
 */
#include "player/hints/controller_hint_view.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "engine/render/effects/line_renderer.h"

namespace Quorvil {

REGISTER_TYPE(ControllerHintView);

void ControllerHintView::Describe(Fields& fields) {
    fields.Required("Rect", Rect);
    fields.Required("Text", Text);
    fields.Required("Line", Line);
}

}  // namespace Quorvil
