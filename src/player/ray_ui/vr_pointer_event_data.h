#pragma once

#include "core/prelude.h"
#include "engine/canvas/events/pointer_event.h"

namespace Quorvil {

/// The pointer of one of a `VRInputModule`'s controllers. Such pointers are told from others by their numbers.
struct VRPointerEventData : PointerEvent {
    static constexpr int FirstPointer = 100;

    VRPointerEventData(int controller, const Ray& ray)
        : PointerEvent{.Pointer = FirstPointer + controller, .WorldRay = ray} {}

    static bool Describes(const PointerEvent& event) { return event.Pointer >= FirstPointer; }
};

}  // namespace Quorvil
