#pragma once

#include "engine/base/signal.h"

namespace Engine {

/// A value that others watch. A new subscriber is given the current value at once.
template <class T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    /// Notifies only when the value changes.
    void Set(T value) {
        if (!(value == _value)) SetAndNotify(std::move(value));
    }
    void SetAndNotify(T value) {
        _value = std::move(value);
        _changed.Emit(_value);
    }

    template <class Owner, class Listener>
    Subscription Subscribe(Owner* owner, Listener listener) {
        const Subscription subscription = _changed.Subscribe(owner, listener);
        Guarded(owner, [&] { CallListener(owner, listener, T(_value)); });
        return subscription;
    }
    void Unsubscribe(const Tracked* owner) { _changed.Unsubscribe(owner); }

private:
    T _value{};
    Signal<T> _changed;
};

/// A list that announces what joins and leaves it.
template <class T>
class ObservableList {
public:
    Signal<T> Added;
    Signal<T> Removed;

    const std::vector<T>& Items() const { return _items; }
    void Add(T item) {
        _items.push_back(item);
        Added.Emit(item);
    }
    void RemoveAt(std::size_t index) {
        const T item = _items.at(index);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        Removed.Emit(item);
    }

private:
    std::vector<T> _items;
};

}  // namespace Engine
