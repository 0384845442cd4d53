#pragma once

namespace Quorvil {

/// Which view the in-level panel shows.
enum class GameUIState { Dialogue, Game, GameOver, Pause, Settings, Exit, Controls, Hint };

}  // namespace Quorvil
