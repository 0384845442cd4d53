#pragma once

#include "engine/base/signal.h"
#include "engine/navigation/path.h"
#include "engine/scene/component.h"

namespace Engine {

/// Asks for paths, which the `PathFollower` on its object, if there is one, then takes. Requests are answered in a
/// later frame, paused or not, in the order in which they were made; none cancels another.
///
///     const PathHandle path = seeker.StartPath({.Graph = lanes, .From = Position(), .To = goal});
///     co_await path->Done();
class Seeker : public Component {
public:
    using Callback = std::function<void(const Path&)>;

    PathHandle StartPath(const PathRequest& request) { return Enqueue(request, nullptr, {}); }
    /// `listener`, a callable or a member function of `owner`, gets the `const Path&`, also one with an error, unless
    /// the owner is gone by then.
    template <class Owner, class Listener>
    PathHandle StartPath(const PathRequest& request, Owner* owner, Listener listener) {
        return Enqueue(request, owner, [owner, listener = std::move(listener)](const Path& path) mutable {
            CallListener(owner, listener, path);
        });
    }

    /// Whether any request still waits for its answer.
    bool IsPending() const { return _newest && !_newest->IsDone(); }

private:
    PathHandle Enqueue(const PathRequest& request, const Tracked* owner, Callback callback);

    PathHandle _newest;
};

}  // namespace Engine
