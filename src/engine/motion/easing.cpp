/*
 * Bends progress with second and fourth powers, turning an ease-in round for its ease-out, so that
 * every curve starts at 0 and ends at 1.
 */
#include "engine/motion/easing.h"

namespace Engine {
namespace {

float Square(float x) {
    return x * x;
}

float Fourth(float x) {
    return Square(Square(x));
}

float InOut(float (*easeIn)(float), float progress) {
    // The second half is the first turned about the middle: with `Square`, 0.25 gives 0.125 and
    // 0.75 gives 0.875.
    return progress < 0.5f ? easeIn(2 * progress) / 2 : 1 - easeIn(2 - 2 * progress) / 2;
}

}  // namespace

float Ease(Easing easing, float progress) {
    switch (easing) {
        case Easing::Linear: return progress;
        case Easing::Smooth: return Square(progress) * (3 - 2 * progress);
        case Easing::QuadIn: return Square(progress);
        case Easing::QuadOut: return 1 - Square(1 - progress);
        case Easing::QuadInOut: return InOut(Square, progress);
        case Easing::QuartIn: return Fourth(progress);
        case Easing::QuartOut: return 1 - Fourth(1 - progress);
        case Easing::QuartInOut: return InOut(Fourth, progress);
        case Easing::Step: return progress < 1 ? 0 : 1;
    }
    return progress;
}

}  // namespace Engine
