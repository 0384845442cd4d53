#pragma once

#include "core/routines/singleton.h"
#include "engine/scene/timers.h"

namespace Quorvil {
inline namespace Core {

/// Timed work that goes on while its owner is switched off, or whose owner is no component. It still ends when the
/// owner is destroyed; work that must outlive its scene names `CoroutineRunner::Instance()` as its owner.
class CoroutineRunner : public Singleton<CoroutineRunner> {
public:
    static RoutineHandle Start(const Tracked* owner, Routine routine) {
        return Routines::Run(owner, std::move(routine));
    }
    static void Stop(RoutineHandle handle) { handle.Stop(); }

    static void RunIn(const Tracked* owner, float delay, Timers::Action action, bool timescaleIndependent);
    static void RunNextFrame(const Tracked* owner, Timers::Action action);
    /// After a tenth of a second of scaled time.
    static void DelayCall(const Tracked* owner, Timers::Action action);

private:
    void Awake() override { Object().MakePersistent(); }
};

}  // namespace Core
}  // namespace Quorvil
