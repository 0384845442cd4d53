#pragma once

#include "engine/base/color.h"
#include "engine/render/renderer.h"

namespace Engine {

/// `Upright` stands in its object's XY plane and reads forwards to someone looking along +Z; `Flat` lies in its XZ
/// plane with the picture's top towards +Z; `Billboard` turns to the viewer.
enum class SpriteFacing { Upright, Flat, Billboard };

/// Draws an unlit picture, centred on its object and seen from both sides. The stock material multiplies its
/// brightness by "_EmissionPower".
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

    Ref<Texture> Image;  ///< Without one, the material's.
    Color Tint;
    Vec2 Size{1};  ///< Metres, before the object's scale.
    SpriteFacing Facing = SpriteFacing::Upright;

private:
    const char* StockMaterialPath() const override { return "Materials/Effects/Plain"; }
};

}  // namespace Engine
