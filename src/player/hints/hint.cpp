/*
 * Finds the text and the arrow below its object at start, then fades both with one alpha. SetAlpha
 * uses them unchecked, so they must be found first.
 */
#include "player/hints/hint.h"

#include "engine/assets/type_registry.h"
#include "engine/canvas/text.h"
#include "engine/render/effects/sprite_renderer.h"

namespace Quorvil::Controller {

REGISTER_TYPE_AS(Hint, ControllerArrowHint);

void Hint::Start() {
    Text = Object().GetInChildren<RichText>();
    Arrow = Object().GetInChildren<SpriteRenderer>();
    SetAlpha(0);
}

void Hint::SetAlpha(float alpha) const {
    Text->SetColor(Colors::White.WithAlpha(alpha));
    Arrow->Tint = Colors::White.WithAlpha(alpha);
}

}  // namespace Quorvil::Controller
