#pragma once

#include <string_view>

/// What the creeps and the lines that foretell their routes must agree on.
namespace Quorvil::Lanes {

inline constexpr std::string_view GraphName = "Lines_Mesh";

/// Whether a way is enough shorter than the one to the first goal to be taken in its place. Lengths are in metres.
constexpr bool IsShortcut(float length, float firstLength) {
    constexpr float Worthwhile = 0.1f;
    return length != 0 && length - firstLength < -Worthwhile;
}

}  // namespace Quorvil::Lanes
