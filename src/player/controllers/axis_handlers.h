#pragma once

#include "core/prelude.h"
#include "engine/xr/hand_controller.h"

namespace Quorvil {

/// Follows one analogue control of a controller, which counts as pressed beyond half way.
class Axis1dHandler {
public:
    explicit Axis1dHandler(const ControllerFeature& usage) : _usage(usage) {}

    void Update(HandController controller);
    float Value() const { return _value; }

    bool IsDown = false;
    bool IsUp = false;
    bool IsPressed = false;
    bool IsClick = false;

private:
    const ControllerFeature& _usage;
    float _value = 0;
};

/// Follows one stick of a controller.
class Axis2dHandler {
public:
    explicit Axis2dHandler(const ControllerFeature& usage) : _usage(usage) {}

    void Update(HandController controller) { _value = controller.Read<Vec2>(_usage).value_or(Vec2(0)); }
    Vec2 Value() const { return _value; }

private:
    const ControllerFeature& _usage;
    Vec2 _value{0};
};

}  // namespace Quorvil
