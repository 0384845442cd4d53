/*
 * Stores a callable of any type that fits in a fixed buffer, and remembers its type only through
 * two function pointers, one to call it and one to destroy it. `Set` fills all three, and `Reset`
 * destroys the callable and clears the pointers, which mark the holder as empty. The destructor
 * goes through `Reset` as well.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace Engine {

/// Holds a callable within itself, where `std::function` would allocate. It stays where it was made.
template <class... Args>
class InlineFunction {
public:
    InlineFunction() = default;
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    template <class Callable>
    void Set(Callable callable) {
        static_assert(sizeof(Callable) <= Capacity, "This callable captures too much: keep its state in its owner.");
        // The buffer is aligned for `max_align_t`, so anything stricter is refused.
        static_assert(alignof(std::max_align_t) % alignof(Callable) == 0);
        // The old callable must be destroyed before its bytes are built over.
        Reset();
        std::construct_at(reinterpret_cast<Callable*>(_storage), std::move(callable));
        _call = [](void* stored, Args... args) { (*static_cast<Callable*>(stored))(args...); };
        _destroy = [](void* stored) { std::destroy_at(static_cast<Callable*>(stored)); };
    }

    void Reset() {
        if (_destroy) _destroy(_storage);
        _call = nullptr;
        _destroy = nullptr;
    }

    /// Does nothing while it is empty.
    void operator()(Args... args) {
        if (_call) _call(_storage, args...);
    }

private:
    static constexpr std::size_t Capacity = 128;

    alignas(std::max_align_t) std::byte _storage[Capacity];
    void (*_call)(void*, Args...) = nullptr;
    void (*_destroy)(void*) = nullptr;
};

}  // namespace Engine
