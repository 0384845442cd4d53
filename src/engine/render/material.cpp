/*
 * Holds a material's drawing state, shader keywords and texture placement, and loads them from
 * data in two steps. Describe gathers the values in a temporary Authored, and OnLoaded then
 * applies them through the same setters that code uses. A texture's scale and offset share one
 * vector property, so each setter has to carry the other half along.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/render/shader_source.h"
#include "engine/render/texture.h"

namespace Engine {

REGISTER_TYPE(Material);

// Values wait here until the whole entry has been read. RenderOrder is optional so that OnLoaded
// can tell an order that was left out from one that was given.
struct Material::Authored {
    std::optional<int> RenderOrder;
    NamedList<float> Floats;
    NamedList<Color> Colors;
    NamedList<Vec4> Vectors;
    NamedList<Ref<Texture>> Textures;
    NamedList<bool> Keywords;
};

// Only the name passed here is compared. A shader name that Describe reads later leaves the
// blending, culling and depth test as they are.
Material::Material(std::string shader) : _shader(std::move(shader)), _keywords{std::string(EmissionKeyword)} {
    SetMainColor(Colors::White);
    if (_shader == "UI/Unlit/Transparent") {
        RenderOrder = RenderOrders::Overlay;
        Blend = BlendMode::Alpha;
        Cull = CullMode::Off;
        DepthTest = false;
    }
}

void Material::Describe(Fields& fields) {
    if (!_authored) _authored = std::make_shared<Authored>();
    fields.Optional("Shader", _shader);
    fields.Optional("Blend", Blend);
    fields.Optional("Cull", Cull);
    fields.Optional("DepthTest", DepthTest);
    fields.Optional("DepthBias", DepthBias);
    fields.Optional("RenderOrder", _authored->RenderOrder);
    fields.Optional("Floats", _authored->Floats);
    fields.Optional("Colors", _authored->Colors);
    fields.Optional("Vectors", _authored->Vectors);
    fields.Optional("Textures", _authored->Textures);
    fields.Optional("Keywords", _authored->Keywords);
}

// The shader is checked first, so an unknown name throws before any value is applied. Moving
// _authored out empties the member: the gathered values are freed on return, and another call
// without a Describe in between changes nothing.
void Material::OnLoaded() {
    if (!ShaderSource::Exists(_shader)) throw std::runtime_error("there is no shader called " + _shader);
    const std::shared_ptr<Authored> authored = std::move(_authored);
    if (!authored) return;

    // This needs Blend to have been read already. Without an authored order, Additive gives 3000
    // and Opaque gives 2000, and whatever the constructor chose is replaced.
    RenderOrder =
        authored->RenderOrder.value_or(Blend == BlendMode::Opaque ? RenderOrders::Opaque : RenderOrders::Transparent);
    for (const auto& [name, value] : authored->Floats) SetFloat(name, value);
    for (const auto& [name, value] : authored->Colors) SetColor(name, value);
    for (const auto& [name, value] : authored->Vectors) SetVector(name, value);
    for (const auto& [name, value] : authored->Textures) SetTexture(name, value);
    // A false entry removes its keyword, which is how data turns off the emission that the
    // constructor put in.
    for (const auto& [name, value] : authored->Keywords) SetKeyword(name, value);
}

std::unique_ptr<Material> Material::Clone() const {
    return std::make_unique<Material>(*this);
}

Vec2 Material::TextureScale(PropertyId texture) const {
    return Vec2(PlacementOf(texture));
}

Vec2 Material::TextureOffset(PropertyId texture) const {
    const Vec4 placement = PlacementOf(texture);
    return {placement.z, placement.w};
}

// The offset is read back and stored again. A scale of (2, 2) on a texture that was never placed
// stores (2, 2, 0, 0).
void Material::SetTextureScale(PropertyId texture, Vec2 scale) {
    SetVector(texture.Placement(), {scale, TextureOffset(texture)});
}

void Material::SetTextureOffset(PropertyId texture, Vec2 offset) {
    SetVector(texture.Placement(), {TextureScale(texture), offset});
}

// Scale is in x and y, offset in z and w. A texture without a stored placement counts as unscaled
// and unmoved.
Vec4 Material::PlacementOf(PropertyId texture) const {
    const Value* placement = Find(texture.Placement());
    return placement ? placement->Numbers : Vec4(1, 1, 0, 0);
}

// A keyword is in the list at most once, so enabling it twice still takes only one call to disable
// it.
void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (!enabled) {
        std::erase(_keywords, keyword);
    } else if (!IsKeywordEnabled(keyword)) {
        _keywords.emplace_back(keyword);
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

}  // namespace Engine
