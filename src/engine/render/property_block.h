#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ref.h"

namespace Engine {

class Texture;

/// The name of a shader value, reduced to a number. Declare it `constexpr` and the name costs nothing at run time.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) { Append(name); }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    /// For a texture, the id of the vector (scale x, scale y, offset x, offset y) that places it: its name + "_ST".
    constexpr PropertyId Placement() const {
        PropertyId id = *this;
        id.Append("_ST");
        return id;
    }

    constexpr bool operator==(const PropertyId&) const = default;

private:
    constexpr void Append(std::string_view text) {
        for (char c : text) _hash = (_hash ^ static_cast<unsigned char>(c)) * FnvPrime;
    }

    static constexpr std::uint64_t FnvPrime = 0x100000001b3;
    std::uint64_t _hash = 0xcbf29ce484222325;
};

/// These four may differ from object to object without costing a draw call.
namespace Properties {
inline constexpr PropertyId Tint{"_Color"};
inline constexpr PropertyId EmissionColor{"_EmissionColor"};
inline constexpr PropertyId EmissionPower{"_EmissionPower"};
inline constexpr PropertyId MainTexPlacement{"_MainTex_ST"};
}  // namespace Properties

inline constexpr PropertyId MainTexProperty{"_MainTex"};

/// Named shader values. A shader takes each value from the renderer's block, else from the material, else from
/// `Graphics::Globals()`, else from the default written beside its uniform. Setting a value again allocates nothing.
class PropertyBlock {
public:
    struct Value {
        PropertyId Id;
        Vec4 Numbers{0.0f};  ///< A float is the first of them.
        Ref<Texture> Image;
        std::vector<float> Array;
    };

    void SetFloat(PropertyId id, float value);
    void SetVector(PropertyId id, const Vec4& value);
    void SetColor(PropertyId id, const Color& value);
    void SetTexture(PropertyId id, Texture* texture);
    /// In the shader this is a `float` array, or a `vec4` array of a quarter of the length.
    void SetFloatArray(PropertyId id, std::span<const float> values);
    void ClearProperties() { _values.clear(); }

    /// The getters give zeros or nothing for a value that was never set.
    float GetFloat(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    Texture* GetTexture(PropertyId id) const;

    const Value* Find(PropertyId id) const;

private:
    Value& FindOrAdd(PropertyId id);

    std::vector<Value> _values;
};

}  // namespace Engine
