/*
 * Passes timed work on to the engine's timers under the given owner, turning the callers' flag
 * into a kind of time.
 */
#include "core/routines/coroutine_runner.h"

namespace Quorvil {

void CoroutineRunner::RunIn(const Tracked* owner, float delay, Timers::Action action, bool timescaleIndependent) {
    Timers::After(owner, delay, std::move(action), timescaleIndependent ? TimeKind::Real : TimeKind::Scaled);
}

void CoroutineRunner::RunNextFrame(const Tracked* owner, Timers::Action action) {
    Timers::NextFrame(owner, std::move(action));
}

void CoroutineRunner::DelayCall(const Tracked* owner, Timers::Action action) {
    // No kind of time is named here, so the default of `Timers::After` applies.
    constexpr float ShortDelay = 0.1f;
    Timers::After(owner, ShortDelay, std::move(action));
}

}  // namespace Quorvil
