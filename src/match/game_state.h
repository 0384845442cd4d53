#pragma once

namespace Quorvil {

/// `Won` and `Lost` are final.
enum class GameState { Dialogue, Building, Fighting, Won, Lost };

/// Classic is won after its last wave. The others repeat their waves until their goal is met.
enum class GameMode { Classic, Hack, Farm, Buggy };

}  // namespace Quorvil
