#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/property_block.h"

namespace Engine {

/// Only `Opaque` writes depth and casts shadows. `Premultiplied` lets one shader both cover and glow.
enum class BlendMode { Opaque, Alpha, Additive, Premultiplied, Multiply };
enum class CullMode { Back, Front, Off };

/// Lower orders are drawn first. Blended things always come after the opaque ones below `Transparent`.
namespace RenderOrders {
inline constexpr int Opaque = 2000;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderOrders

inline constexpr std::string_view EmissionKeyword = "_EMISSION";

/// A shader with its values and drawing state. It always has "_Color", white at first.
class Material : public Asset, public PropertyBlock {
public:
    /// `shader` names a file in Engine/Shaders. "UI/Unlit/Transparent" starts out blended and over everything.
    explicit Material(std::string shader = "Lit");

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    std::unique_ptr<Material> Clone() const;

    const std::string& Shader() const { return _shader; }

    /// "_Color".
    Color MainColor() const { return GetColor(Properties::Tint); }
    void SetMainColor(const Color& color) { SetColor(Properties::Tint, color); }
    Vec2 TextureScale(PropertyId texture) const;
    Vec2 TextureOffset(PropertyId texture) const;
    void SetTextureScale(PropertyId texture, Vec2 scale);
    void SetTextureOffset(PropertyId texture, Vec2 offset);

    /// A keyword that the shader tests with `#ifdef` selects a variant of it. "_EMISSION" is on at first.
    void SetKeyword(std::string_view keyword, bool enabled);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(std::string_view keyword) const;

    int RenderOrder = RenderOrders::Opaque;
    BlendMode Blend = BlendMode::Opaque;
    CullMode Cull = CullMode::Back;
    bool DepthTest = true;
    bool DepthBias = false;  ///< Wins against a surface in the same plane, as marks on the ground must.

private:
    struct Authored;

    Vec4 PlacementOf(PropertyId texture) const;

    std::string _shader;
    std::vector<std::string> _keywords;
    std::shared_ptr<Authored> _authored;  ///< The data file's values, between `Describe` and `OnLoaded`.
};

}  // namespace Engine
