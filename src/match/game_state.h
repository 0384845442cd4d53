#pragma once

namespace Quorvil {

/// `Won` and `Lost` are final.
enum class GameState { Dialogue, Building, Fighting, Won, Lost };

/// Classic is won after its last wave. The others repeat their waves until their goal is met.
enum class GameMode { Classic, Hack, Farm, Buggy };

/// The kind of creep that is on the player's side: it adds to the hacking progress instead of harming the base.
inline constexpr int HackingCreepId = 12;

}  // namespace Quorvil
