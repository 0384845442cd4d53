#pragma once

#include <any>
#include <functional>
#include <typeindex>

#include "core/events/event_records.h"

namespace Quorvil {

/// Carries the facts of a level to whoever subscribed to their exact type, at once and in the order of subscription.
/// A subscription ends with its owner, and all end with the level. A handler that throws stops the dispatch, and the
/// publisher gets the exception.
class Events {
public:
    template <std::derived_from<IEvent> T, class Owner, class Class>
    static void Subscribe(Owner* owner, void (Class::*handler)(const T&)) {
        Listen<T>(owner, handler);
    }
    /// `handler` is a callable or a member function, and may ignore the record. A member function that is subscribed
    /// already is not subscribed again.
    template <std::derived_from<IEvent> T, class Owner, class Handler>
    static void Subscribe(Owner* owner, Handler handler) {
        Listen<T>(owner, handler);
    }

    /// Removes the owner's handlers of `T`.
    template <std::derived_from<IEvent> T>
    static void RemoveListener(const Tracked* owner) {
        Remove(typeid(T), owner);
    }

    template <std::derived_from<IEvent> T>
    static void Fire(const T& record = {}) {
        Dispatch(typeid(T), record);
    }

    static void Clear();

private:
    struct Bus;
    using Call = std::function<void(const IEvent&)>;
    using IsSame = bool (*)(const std::any& a, const std::any& b);

    template <class T, class Owner, class Handler>
    static void Listen(Owner* owner, Handler handler) {
        const Call call = [=](const IEvent& e) mutable { CallListener(owner, handler, static_cast<const T&>(e)); };
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Add(typeid(T), owner, call, handler, [](const std::any& a, const std::any& b) {
                return a.type() == b.type() && std::any_cast<Handler>(a) == std::any_cast<Handler>(b);
            });
        } else {
            Add(typeid(T), owner, call, {}, nullptr);
        }
    }

    static void Add(std::type_index type, const Tracked* owner, Call call, std::any identity, IsSame isSame);
    static void Remove(std::type_index type, const Tracked* owner);
    static void Dispatch(std::type_index type, const IEvent& record);
};

}  // namespace Quorvil
