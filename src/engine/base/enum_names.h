#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace Engine {

/// Enumerators are known by name when their value is in [0, EnumNameLimit).
inline constexpr int EnumNameLimit = 64;

/// Reads an enumerator's name out of this function's own signature; a value without one is spelled as a cast.
template <auto Value>
constexpr std::string_view SpellEnumerator() {
    std::string_view name = __PRETTY_FUNCTION__;
    name = name.substr(name.find("Value = "));
    name = name.substr(0, name.find_first_of(";]"));
    name = name.substr(name.find_last_of(": )") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view{} : name;
}

/// The names of a scoped enumeration, indexed by value; empty where it has a gap.
template <class Enum>
std::span<const std::string_view> EnumNames() {
    static constexpr auto Names = []<int... Values>(std::integer_sequence<int, Values...>) {
        return std::array{SpellEnumerator<static_cast<Enum>(Values)>()...};
    }
    (std::make_integer_sequence<int, EnumNameLimit>{});
    return Names;
}

template <class Enum>
std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNameLimit ? EnumNames<Enum>()[index] : std::string_view{};
}

}  // namespace Engine
