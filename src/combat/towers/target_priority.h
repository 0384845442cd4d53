#pragma once

namespace Quorvil {

/// Which creep a tower prefers. Toughness is hit points plus shield.
enum class TargetPriority { Nearest, Furthest, Toughest, Weakest };

}  // namespace Quorvil
