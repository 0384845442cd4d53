/*
 * Keeps running routines as tasks and resumes those whose wait is over. A task remembers the
 * innermost suspended frame and its wait; Suspend replaces both whenever the routine waits again.
 * Stopping only marks a task that is executing, and ResumeAll removes ended tasks after its pass.
 */
#include "engine/scene/routine_scheduler.h"

namespace Engine {

RoutineTask::RoutineTask(const Tracked* owner, Routine routine, Host host)
    : _owner(owner), _host(host), _routine(std::move(routine)), _waiting(_routine->_frame) {
    _waiting.promise().Task = this;
}

void RoutineTask::Stop() {
    _ended = true;
    // A coroutine frame must not be destroyed while it executes; Resume frees it once control is
    // back.
    if (!_onStack) _routine.reset();
}

void RoutineTask::Resume() {
    _onStack = true;
    _waiting.resume();
    _onStack = false;
    if (_routine->_frame.done()) {
        _ended = true;
        Guarded(_owner, [this] { _routine->await_resume(); });
    }
    if (_ended) _routine.reset();
}

void RoutineTask::ResumeIfDue(bool atEndOfFrame) {
    if (_wait._atEndOfFrame != atEndOfFrame || !IsRunning() || !_wait._deadline.HasPassed()) return;
    try {
        if (_wait._condition && !_wait._condition()) return;
    } catch (const std::exception& failure) {
        ReportFailure(_owner, failure);
        return Stop();
    }
    // The condition may have stopped this very task, which frees the frame that would be resumed.
    if (IsRunning()) Resume();
}

void RoutineTask::Suspend(Routine::Frame frame, const Wait& wait) {
    _waiting = frame;
    _wait = wait;
}

RoutineHandle RoutineScheduler::Run(const Tracked* owner, Routine routine, RoutineTask::Host host) {
    if (!owner) ThrowEmptyRef();
    RoutineHandle handle;
    handle._task = _tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine), host)).get();
    handle._task->Resume();
    return handle;
}

void RoutineScheduler::StopHostedBy(const Tracked& component) {
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        if (_tasks[i]->IsHostedBy(component)) _tasks[i]->Stop();
    }
}

void RoutineScheduler::ResumeAll(bool atEndOfFrame) {
    // The count is fixed first: tasks started during the pass have already run to their first
    // wait.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        RoutineTask& task = *_tasks[i];
        task.ResumeIfDue(atEndOfFrame);
        // A task whose owner is gone has not been stopped yet, so its frames are freed here.
        if (!task.IsRunning()) task.Stop();
    }
    std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace Engine
