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
    /// The hand that pressed must let go, though a new scene may have moved the pointer to the other.
    XrRuntime::TestController* _selecting = &_headset.Left;
};

}  // namespace Quorvil::Autoplay
