#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "engine/base/signal.h"
#include "engine/xr/headset_state.h"

namespace Engine {

/// One named value of a controller.
struct ControllerFeature {
    template <class T>
    using Reader = T (*)(const ControllerControls&);

    /// "Boolean", "Single" or "Vector2".
    std::string_view TypeName() const;

    std::string_view Name;
    std::variant<Reader<bool>, Reader<float>, Reader<Vec2>> Read;
};

/// Stands for whichever controller is in one hand. Nothing can be read from it while there is none.
class HandController {
public:
    HandController() = default;
    static HandController InHand(HandSide hand);

    static Signal<HandController>& Connected();
    static Signal<HandController>& Disconnected();

    bool IsValid() const;
    bool IsIn(HandSide hand) const { return _hand == hand; }

    /// The features live as long as the program.
    std::span<const ControllerFeature> Features() const;
    /// Null when the device has none of that name.
    const ControllerFeature* FindFeature(std::string_view name) const;

    /// `T` is bool, float or Vec2. Nothing when the feature is of another type.
    template <class T>
    std::optional<T> Read(const ControllerFeature& feature) const {
        const auto* read = std::get_if<ControllerFeature::Reader<T>>(&feature.Read);
        return read && IsValid() ? std::optional((*read)(Controls())) : std::nullopt;
    }

    void Vibrate(float amplitude, float seconds) const;
    void StopVibration() const { Vibrate(0, 0); }

private:
    const ControllerControls& Controls() const;

    std::optional<HandSide> _hand;
};

}  // namespace Engine
