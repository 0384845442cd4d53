#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/navigation/path.h"

/// What the creeps and the lines that foretell their routes must agree on.
namespace Quorvil::Lanes {

inline constexpr std::string_view GraphName = "Lines_Mesh";

/// Which goal to make for, given the ways to a spawner's goals in goal order: the last whole way that is enough shorter
/// than the first whole one to be worth it, else that first whole one. Partial and failed ways count for nothing, and
/// with no whole way the answer is the first goal. All the ways must be done.
std::size_t ChooseGoal(std::span<const Engine::PathHandle> ways);

}  // namespace Quorvil::Lanes
