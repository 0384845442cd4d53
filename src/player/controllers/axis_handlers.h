#pragma once

#include "core/prelude.h"
#include "engine/xr/xr_input_device.h"

namespace Quorvil {

/// Follows one analogue control of a controller, which counts as pressed beyond half way.
class Axis1dHandler {
public:
    explicit Axis1dHandler(const InputFeatureUsage& usage) : _usage(usage) {}

    void Update(XRInputDevice controller);
    float Value() const { return _value; }

    bool IsDown = false;
    bool IsUp = false;
    bool IsPressed = false;
    bool IsClick = false;

private:
    const InputFeatureUsage& _usage;
    float _value = 0;
};

/// Follows one stick of a controller.
class Axis2dHandler {
public:
    explicit Axis2dHandler(const InputFeatureUsage& usage) : _usage(usage) {}

    void Update(XRInputDevice controller) { _value = controller.TryGetFeatureValue<Vec2>(_usage).value_or(Vec2(0)); }
    Vec2 Value() const { return _value; }

private:
    const InputFeatureUsage& _usage;
    Vec2 _value{0};
};

}  // namespace Quorvil
