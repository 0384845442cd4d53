#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// One of the layers listed in "Engine/Layers". The first is every object's default.
struct Layer {
    int Index = 0;

    static std::optional<Layer> Find(std::string_view name);
    /// Throws for a name that is not listed.
    static Layer Named(std::string_view name);
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;
};

/// A set of layers. In data: a name, a list of names, or `Everything`.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(Layer layer) const { return (Bits >> layer.Index & 1) != 0; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// Whether "Engine/Layers" lists that tag.
bool IsKnownTag(std::string_view tag);

}  // namespace Engine
