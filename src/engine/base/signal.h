#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/base/ref.h"

namespace Engine {

/// One listener of a signal. Dropping it changes nothing: the listener ends with its owner.
class Subscription {
public:
    Subscription() = default;
    void Cancel();

private:
    friend class SignalBase;
    struct Listener;
    explicit Subscription(std::weak_ptr<Listener> listener) : _listener(std::move(listener)) {}

    std::weak_ptr<Listener> _listener;
};

class SignalBase {
public:
    SignalBase() = default;
    SignalBase(SignalBase&&) = default;
    SignalBase& operator=(SignalBase&&) = default;
    ~SignalBase();

    /// Removes every listener of that owner.
    void Unsubscribe(const Tracked* owner);
    void Clear();
    bool HasListeners() const;

protected:
    using Call = std::function<void(const void* arguments)>;

    Subscription Add(const Tracked* owner, Call call);
    void Dispatch(const void* arguments) const;

private:
    struct Listeners;
    std::shared_ptr<Listeners> _listeners;  ///< Shared with a running dispatch, which may outlive the signal.
};

/// Calls `listener`, a callable or a member function of `owner`, with the arguments or, if it takes none, without.
template <class Owner, class Listener, class... Args>
void CallListener(Owner* owner, Listener& listener, Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
        if constexpr (std::is_invocable_v<Listener&, Owner*, Args...>) {
            (owner->*listener)(std::forward<Args>(args)...);
        } else {
            (owner->*listener)();
        }
    } else if constexpr (std::is_invocable_v<Listener&, Args...>) {
        listener(std::forward<Args>(args)...);
    } else {
        listener();
    }
}

/// An event with listeners, called in the order in which they subscribed. Each ends with its owner. One added during a
/// dispatch hears the next one; one removed during a dispatch is not called again; one that throws is logged.
template <class... Args>
class Signal : public SignalBase {
public:
    /// `listener` is a callable or a member function of the owner; it may ignore the arguments.
    template <class Owner, class Listener>
    Subscription Subscribe(Owner* owner, Listener listener) {
        return Add(owner, [owner, listener = std::move(listener)](const void* arguments) mutable {
            std::apply([&](auto&... args) { CallListener(owner, listener, args...); },
                       *static_cast<const std::tuple<Args&...>*>(arguments));
        });
    }

    void Emit(Args... args) const {
        const std::tuple<Args&...> arguments{args...};
        Dispatch(&arguments);
    }
};

/// A signal that is raised as an order rather than as news.
template <class... Args>
class Command : public Signal<Args...> {
public:
    void Execute(Args... args) const { this->Emit(args...); }
};

}  // namespace Engine
