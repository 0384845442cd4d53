#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// Names one `Tracked` thing for good: no other is ever given the same id.
struct LifeId {
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;

    bool IsAlive() const { return Slot != 0 && Generations[Slot] == Generation; }
    bool operator==(const LifeId&) const = default;

private:
    friend class Tracked;
    static inline std::uint32_t* Generations = nullptr;
};

/// The base of everything that a `Ref` can point at or that can own listeners, routines, timers and tweens.
/// A copy is a new thing: handles to the original do not follow it.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    LifeId Life() const { return _life; }
    /// What the log calls this thing.
    virtual std::string DebugName() const;

protected:
    /// Makes every handle read as nothing, ahead of the destructor.
    void EndLife();

private:
    LifeId _life;
};

[[noreturn]] void ThrowEmptyRef();

/// A checked handle: a pointer that reads as null once its target is gone. Going through an empty one throws, which
/// ends only the callback or routine that did it. `T` is a `Tracked` class, or an interface of one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target), _life(target ? LifeOf(*target) : LifeId{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _life(other.Life()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_life.IsAlive()) ThrowEmptyRef();
        return *_target;
    }
    LifeId Life() const { return _life; }

private:
    template <class U>
    static LifeId LifeOf(U& target) {
        if constexpr (std::derived_from<U, Tracked>) {
            return static_cast<const Tracked&>(target).Life();
        } else {
            return dynamic_cast<const Tracked&>(target).Life();
        }
    }

    T* _target = nullptr;
    LifeId _life;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Logs a failure under the name of the thing that it happened to, if that still exists.
void ReportFailure(const Tracked* owner, const std::exception& failure);

/// Runs one call into the game. An exception is logged and ends that call only.
template <class Call>
void Guarded(Ref<const Tracked> owner, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        ReportFailure(owner, failure);
    }
}

/// The name of a type with its namespaces.
std::string FullTypeName(const std::type_info& type);
/// The name of a type without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
