#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"

namespace Engine {

/// The way in which an image grows with its fill amount. The turning ones start at the top.
enum class FillDirection { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };

/// A sprite, or without one a plain rectangle, in the graphic's colour.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;

    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }

    float FillAmount() const { return _fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    FillDirection Fill = FillDirection::Rightwards;
    /// Shrinks the picture to the sprite's shape, in the middle of the rectangle.
    bool KeepAspect = false;
    /// Slices the sprite: this many of its pixels along each edge are not stretched, and are one canvas unit each.
    float Border = 0;

private:
    Rect PictureRect() const;
    void PaintTurn(Painter& painter, const Rect& area) const;
    void PaintPicture(Painter& painter, const Rect& area) const;

    Ref<Sprite> _sprite;
    float _fillAmount = 1;
};

}  // namespace Engine
