#pragma once

#include <vector>

#include "engine/scene/timers.h"

namespace Engine {

/// The pending timers, oldest first. Private to the scene folder.
class TimerQueue {
public:
    TimerHandle Add(const Tracked* owner, Deadline deadline, Timers::Action action);
    void Cancel(TimerHandle handle);
    void FireDue();

private:
    struct Timer {
        std::uint64_t Serial;
        Ref<const Tracked> Owner;  ///< Empty once fired or cancelled.
        Deadline Due;
        Timers::Action Action;
    };

    std::vector<Timer> _timers;
    std::uint64_t _added = 0;
};

}  // namespace Engine
