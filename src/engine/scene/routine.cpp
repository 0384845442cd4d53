/*
 * Chains coroutine frames: awaiting a routine enters it at once, and its end resumes the caller.
 * Handles and Routines::Run pass their work on to the task and the scheduler.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace Engine {

std::coroutine_handle<> Routine::Finish::await_suspend(Frame frame) const noexcept {
    if (const Frame caller = frame.promise().Caller) return caller;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    _frame.promise().Caller = caller;
    // A wait looks up the task through the frame that awaits it, so nested frames need the pointer
    // too.
    _frame.promise().Task = caller.promise().Task;
    return _frame;
}

void Routine::await_resume() const {
    // A failure in the inner routine surfaces at the caller's co_await.
    if (const auto failure = _frame.promise().Failure) std::rethrow_exception(failure);
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().Task->Suspend(frame, *this);
}

void RoutineHandle::Stop() {
    if (_task) _task->Stop();
}

bool RoutineHandle::IsRunning() const {
    return _task && _task->IsRunning();
}

RoutineHandle Routines::Run(const Tracked* owner, Routine routine) {
    return World::Get<RoutineScheduler>().Run(owner, std::move(routine), RoutineTask::Host::World);
}

}  // namespace Engine
