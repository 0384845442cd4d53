#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

/// What the creeps and the lines that foretell their routes must agree on.
namespace Quorvil::Lanes {

inline constexpr std::string_view GraphName = "Lines_Mesh";

/// Which goal to make for, given the lengths in metres of the ways to a spawner's goals in goal order, with nothing for
/// a way that is partial or failed: the last whole way that is enough shorter than the first whole one to be worth it,
/// else that first whole one. A later way of length 0 is never taken, and with no whole way the answer is the first
/// goal.
std::size_t ChooseGoal(std::span<const std::optional<float>> lengths);

}  // namespace Quorvil::Lanes
