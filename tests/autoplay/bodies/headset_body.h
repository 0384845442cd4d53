#pragma once

#include "autoplay/bodies/body.h"
#include "xr_runtime/test_headset.h"

namespace Quorvil::Autoplay {

/// Head, hands and buttons, through the test runtime.
class HeadsetBody : public Body {
public:
    explicit HeadsetBody(XrRuntime::TestHeadset& headset) : _headset(headset) {}

    Ray AimOf(Tool tool) const override;
    void TurnTowards(Tool tool, Vec3 point) override;
    void Walk(Vec3 direction) override { _headset.Left.Stick = AsSeenFromHead(direction); }
    void Hold(Control control, bool held) override;

private:
    XrRuntime::TestController& ControllerOf(Tool tool) const;

    XrRuntime::TestHeadset& _headset;
};

}  // namespace Quorvil::Autoplay
