#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/input/input_binding.h"

namespace Engine {

class Fields;

enum class InputActionPhase {
    Disabled,
    Waiting,    ///< No binding is in use.
    Performed,  ///< A button is held, or a control is off its rest.
};

/// Something the player can do, apart from the controls that do it: a record within an asset. It follows whichever of
/// its bindings is moved furthest, and is brought up to date at the start of each frame while it is enabled.
class InputAction : public Tracked {
public:
    void Describe(Fields& fields);

    /// Enabling an enabled action changes nothing.
    void Enable();
    void Disable();

    InputActionPhase CurrentPhase() const { return _phase; }
    /// In this frame it was pressed or changed its value, or, with `TriggerOnRelease` in its data, was let go.
    bool Triggered() const { return _triggered; }
    float ReadFloat() const { return _value.x; }
    Vec2 ReadVector() const { return _value; }

    Signal<> Started;   ///< It left its rest.
    Signal<> Canceled;  ///< It came back to rest, or was disabled while in use.

private:
    void Update(const InputState& state);

    std::vector<InputBinding> _bindings;
    bool _triggerOnRelease = false;

    InputActionPhase _phase = InputActionPhase::Disabled;
    Vec2 _value{0};
    bool _triggered = false;
    Subscription _updates;
};

}  // namespace Engine
