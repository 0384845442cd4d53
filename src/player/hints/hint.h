#pragma once

#include "core/prelude.h"

namespace Engine {
class RichText;
class SpriteRenderer;
}  // namespace Engine

namespace Quorvil::Controller {

/// A text with an arrow, both below its object, that starts out invisible. The game's own labels are `ControllerHints`.
class Hint : public Component {
public:
    void SetAlpha(float alpha) const;

    Ref<RichText> Text;
    Ref<SpriteRenderer> Arrow;

private:
    void Start() override;
};

}  // namespace Quorvil::Controller
