/*
 * Keeps delayed calls in the order they were added and makes the due ones once a frame. An empty
 * owner marks a timer as spent, and FireDue removes such entries at its end.
 */
#include "engine/scene/timers.h"

#include <algorithm>
#include <utility>

#include "engine/scene/timer_queue.h"
#include "engine/scene/world.h"

namespace Engine {

void TimerHandle::Cancel() {
    World::Get<TimerQueue>().Cancel(*this);
}

TimerHandle Timers::After(const Tracked* owner, float seconds, Action action, TimeKind kind) {
    return World::Get<TimerQueue>().Add(owner, Deadline(seconds, kind), std::move(action));
}

TimerHandle TimerQueue::Add(const Tracked* owner, Deadline deadline, Timers::Action action) {
    if (!owner) ThrowEmptyRef();
    TimerHandle handle;
    // Starts at 1, so a default handle, whose serial is 0, cancels nothing.
    handle._serial = ++_added;
    _timers.push_back({handle._serial, owner, deadline, std::move(action)});
    return handle;
}

void TimerQueue::Cancel(TimerHandle handle) {
    const auto timer = std::ranges::find(_timers, handle._serial, &Timer::Serial);
    // Leaves the entry in place, so that an action may cancel timers while FireDue walks the list.
    if (timer != _timers.end()) timer->Owner = nullptr;
}

void TimerQueue::FireDue() {
    // By index, because an action may add timers.
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        Timer& timer = _timers[i];
        if (!timer.Due.HasPassed() || !timer.Owner) continue;
        // Moved out before the call, since a timer added by the action can reallocate the list and
        // leave the reference dangling.
        const Timers::Action action = std::move(timer.Action);
        const auto owner = std::exchange(timer.Owner, nullptr);
        if (action) Guarded(owner, action);
    }
    std::erase_if(_timers, [](const Timer& timer) { return !timer.Owner; });
}

}  // namespace Engine
