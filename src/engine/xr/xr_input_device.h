#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "engine/base/signal.h"
#include "engine/xr/headset_state.h"

namespace Engine {

/// One named value of a controller.
struct InputFeatureUsage {
    template <class T>
    using Reader = T (*)(const ControllerControls&);

    /// "Boolean", "Single" or "Vector2".
    std::string_view TypeName() const;

    std::string_view Name;
    std::variant<Reader<bool>, Reader<float>, Reader<Vec2>> Read;
};

/// Stands for whichever controller is in one hand. Nothing can be read from it while there is none.
class XRInputDevice {
public:
    XRInputDevice() = default;
    static XRInputDevice AtNode(XRNode hand);

    static Signal<XRInputDevice>& Connected();
    static Signal<XRInputDevice>& Disconnected();

    bool IsValid() const;
    bool IsIn(XRNode hand) const { return _hand == hand; }

    /// The usages live as long as the program.
    std::span<const InputFeatureUsage> FeatureUsages() const;
    /// Null when the device has none of that name.
    const InputFeatureUsage* FindUsage(std::string_view name) const;

    /// `T` is bool, float or Vec2. Nothing when the usage is of another type.
    template <class T>
    std::optional<T> TryGetFeatureValue(const InputFeatureUsage& usage) const {
        const auto* read = std::get_if<InputFeatureUsage::Reader<T>>(&usage.Read);
        return read && IsValid() ? std::optional((*read)(Controls())) : std::nullopt;
    }

    void SendHapticImpulse(float amplitude, float seconds) const;
    void StopHaptics() const { SendHapticImpulse(0, 0); }

private:
    const ControllerControls& Controls() const;

    std::optional<XRNode> _hand;
};

}  // namespace Engine
