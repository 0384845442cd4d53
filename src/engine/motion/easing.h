#pragma once

namespace Engine {

enum class Easing {
    Linear,
    Smooth,  ///< Gentle at both ends; back and forth, it swings like a pendulum.
    QuadIn,
    QuadOut,
    QuadInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    Step,  ///< Holds the first value until the end.
};

/// Maps progress, 0 to 1, to the share of the way that has been covered.
float Ease(Easing easing, float progress);

}  // namespace Engine
