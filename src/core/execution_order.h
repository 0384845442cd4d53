#pragma once

/// What the game's components return from `Order`. All others have 0.
namespace Quorvil::ExecutionOrder {

inline constexpr int Contexts = -300;
inline constexpr int GameManager = -200;
inline constexpr int Rigs = -100;
/// The tutorial's and the missions map's, which drive components that must have started.
inline constexpr int Controllers = 100;

}  // namespace Quorvil::ExecutionOrder
