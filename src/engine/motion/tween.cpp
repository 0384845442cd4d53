/*
 * Advances one tween by a frame and guards its handles: a handle acts only while its serial
 * matches the state's, so one kept too long cannot touch the next tween in that state.
 */
#include "engine/motion/tween.h"

#include <cmath>

namespace Engine {
namespace {

/// Lets 72 frames of 1/72 s make up a second in spite of rounding.
constexpr double Slack = 1e-5;

}  // namespace

Tween Tween::Ease(Easing easing) const {
    if (IsRunning()) _state->Curve = easing;
    return *this;
}

Tween Tween::PingPong(int loops) const {
    if (IsRunning()) _state->Loops = loops > 1 ? loops : 1;
    return *this;
}

Tween Tween::RealTime() const {
    if (IsRunning()) _state->Clock = TimeKind::Real;
    return *this;
}

void Tween::Stop() const {
    if (IsRunning()) _state->Stopped = true;
}

bool Tween::IsRunning() const {
    return _state && _state->Serial == _serial && _state->IsRunning();
}

void Tween::State::Advance() {
    Elapsed += Time::Delta(Clock);
    const double legs = Loops == 0 ? 1 : 2.0 * Loops;
    // A duration of 0 fails this test at once, so the division below never meets it.
    if (Elapsed + Slack < legs * Duration) {
        // After 3 s of 2 s legs the remainder is 1.5, which gives 0.5 on the way back.
        const auto along = static_cast<float>(std::fmod(Elapsed / Duration, 2.0));
        Apply(Engine::Ease(Curve, along < 1 ? along : 2 - along));
        return;
    }

    Apply(Loops == 0 ? 1 : 0);
    // The setter may have stopped the tween or destroyed the owner.
    if (!IsRunning()) return;
    Stopped = true;
    Complete();
}

}  // namespace Engine
