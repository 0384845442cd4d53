/*
 * Keeps listeners in a shared list and calls them with type-erased arguments. Removal only empties
 * a listener's owner; the entry itself is erased later by `DropEnded`, when nothing is
 * dispatching. This lets a listener subscribe, cancel or destroy the signal in the middle of a
 * dispatch.
 */
#include "engine/base/signal.h"

#include <algorithm>

namespace Engine {

struct Subscription::Listener {
    Ref<const Tracked> Owner;  ///< Empty once the listener has been removed.
    std::function<void(const void*)> Call;
};

struct SignalBase::Listeners {
    std::vector<std::shared_ptr<Subscription::Listener>> All;
    int Dispatches = 0;

    void DropEnded() {
        // `Dispatch` walks by index up to a fixed count, so erasing under it would skip entries or
        // run past the end.
        if (Dispatches == 0) std::erase_if(All, [](const auto& listener) { return !listener->Owner; });
    }
};

void Subscription::Cancel() {
    if (const auto listener = _listener.lock()) listener->Owner = nullptr;
}

SignalBase::~SignalBase() {
    Clear();
}

Subscription SignalBase::Add(const Tracked* owner, Call call) {
    if (!owner) ThrowEmptyRef();
    if (!_listeners) _listeners = std::make_shared<Listeners>();
    _listeners->DropEnded();
    return Subscription(_listeners->All.emplace_back(std::make_shared<Subscription::Listener>(owner, std::move(call))));
}

void SignalBase::Unsubscribe(const Tracked* owner) {
    if (!_listeners) return;
    for (const auto& listener : _listeners->All) {
        if (listener->Owner == owner) listener->Owner = nullptr;
    }
}

void SignalBase::Clear() {
    if (!_listeners) return;
    for (const auto& listener : _listeners->All) listener->Owner = nullptr;
}

bool SignalBase::HasListeners() const {
    return _listeners && std::ranges::any_of(_listeners->All, [](const auto& each) { return each->Owner != nullptr; });
}

void SignalBase::Dispatch(const void* arguments) const {
    // This copy keeps the list alive if a listener destroys the signal.
    const std::shared_ptr<Listeners> listeners = _listeners;
    if (!listeners) return;
    ++listeners->Dispatches;
    for (std::size_t i = 0, count = listeners->All.size(); i < count; ++i) {
        // Refers to the listener, not to its place in the vector, as a subscription during the
        // call may move the vector's storage.
        const Subscription::Listener& listener = *listeners->All[i];
        if (listener.Owner) Guarded(listener.Owner, [&] { listener.Call(arguments); });
    }
    --listeners->Dispatches;
    listeners->DropEnded();
}

}  // namespace Engine
