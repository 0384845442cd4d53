#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/ref.h"
#include "engine/scene/time.h"

namespace Engine {

class RoutineTask;

/// Timed work written as a coroutine. It does nothing until it is run (`Component::Run`, `Routines::Run`) or awaited
/// by another routine; then it goes on at once up to its first wait. Routines take their arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Hands control back to the awaiting routine, if there is one.
    struct Finish : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };

    struct promise_type {
        RoutineTask* Task = nullptr;
        Frame Caller;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Finish final_suspend() const noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineTask;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What a routine can `co_await`, besides another routine or a handle. Made by the functions below.
class [[nodiscard]] Wait {
public:
    explicit Wait(Deadline deadline, bool atEndOfFrame = false) : _deadline(deadline), _atEndOfFrame(atEndOfFrame) {}
    explicit Wait(std::function<bool()> condition) : _deadline(0, TimeKind::Real), _condition(std::move(condition)) {}

    bool await_ready() const { return _condition && _condition(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    friend class RoutineTask;

    Deadline _deadline;
    std::function<bool()> _condition;
    bool _atEndOfFrame = false;
};

/// Scaled time. Even a wait of 0 lasts until the next frame.
inline Wait Seconds(float seconds) {
    return Wait(Deadline(seconds, TimeKind::Scaled));
}
inline Wait RealSeconds(float seconds) {
    return Wait(Deadline(seconds, TimeKind::Real));
}
inline Wait Frames(int count) {
    return Wait(Deadline(0, TimeKind::Real, count));
}
inline Wait NextFrame() {
    return Frames(1);
}
/// The end of this frame, or of the next one for a routine that is already there.
inline Wait EndOfFrame() {
    return Wait(Deadline(), true);
}

/// Tests the condition at once and then every frame. Capture by reference: the routine's variables outlive the wait,
/// and g++ 12 destroys by-value captures inside a `co_await` twice.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");
    return Wait([condition] { return static_cast<bool>(condition()); });
}
template <class Condition>
Wait While(Condition condition) {
    return Until([condition] { return !condition(); });
}

/// A running routine. Dropping the handle leaves it running; awaiting the handle waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// A routine that stops itself, or is stopped by something it called, runs on to its next wait.
    void Stop();
    bool IsRunning() const;
    Wait operator co_await() const {
        return While([handle = *this] { return handle.IsRunning(); });
    }

private:
    friend class RoutineScheduler;
    Ref<RoutineTask> _task;
};

class Routines {
public:
    /// Runs a routine that ends with its owner, but not when the owner is merely deactivated.
    static RoutineHandle Run(const Tracked* owner, Routine routine);
};

}  // namespace Engine
