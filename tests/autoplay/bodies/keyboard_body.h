/*
 * Declares the body that plays by keys and mouse; whatever the tool, it aims along the middle of
 * the view.
 */
#pragma once

#include "autoplay/bodies/body.h"

namespace Quorvil::Autoplay {

/// Keys and mouse.
class KeyboardBody : public Body {
public:
    Ray AimOf(Tool tool) const override { return Head().ForwardRay(); }
    void TurnTowards(Tool tool, Vec3 point) override;
    void Walk(Vec3 direction) override;
    void Hold(Control control, bool held) override;
};

}  // namespace Quorvil::Autoplay
