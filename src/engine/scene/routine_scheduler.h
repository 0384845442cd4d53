#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/routine.h"

namespace Engine {

/// One running routine with all that it awaits. Private to the scene folder.
class RoutineTask : public Tracked {
public:
    enum class Host { Component, World };

    RoutineTask(const Tracked* owner, Routine routine, Host host);

    bool IsRunning() const { return !_ended && _owner; }
    bool IsHostedBy(const Tracked& component) const { return _host == Host::Component && _owner == &component; }
    /// Frees the coroutine frames as soon as they are off the stack.
    void Stop();
    void Resume();
    void ResumeIfDue(bool atEndOfFrame);
    void Suspend(Routine::Frame frame, const Wait& wait);

private:
    Ref<const Tracked> _owner;
    Host _host;
    std::optional<Routine> _routine;
    Routine::Frame _waiting;  ///< The innermost frame.
    Wait _wait{Deadline()};
    bool _onStack = false;
    bool _ended = false;
};

/// Resumes routines in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Run(const Tracked* owner, Routine routine, RoutineTask::Host host);
    void StopHostedBy(const Tracked& component);
    void ResumeAll(bool atEndOfFrame);
    void Clear() { _tasks.clear(); }

private:
    std::vector<std::unique_ptr<RoutineTask>> _tasks;
};

}  // namespace Engine
