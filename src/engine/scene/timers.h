#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/scene/time.h"

namespace Engine {

/// A pending timer. Dropping the handle leaves it pending.
class TimerHandle {
public:
    void Cancel();

private:
    friend class TimerQueue;
    std::uint64_t _serial = 0;
};

/// Delayed calls. None is made in the frame that asked for it, nor after its owner is gone.
class Timers {
public:
    using Action = std::function<void()>;

    static TimerHandle After(const Tracked* owner, float seconds, Action action, TimeKind kind = TimeKind::Scaled);
    static TimerHandle AfterReal(const Tracked* owner, float seconds, Action action) {
        return After(owner, seconds, std::move(action), TimeKind::Real);
    }
    static TimerHandle NextFrame(const Tracked* owner, Action action) { return AfterReal(owner, 0, std::move(action)); }
};

}  // namespace Engine
