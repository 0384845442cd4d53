/*
 * Paints a sprite or a plain rectangle, cut down to the fill amount. `Paint` settles the picture's
 * rectangle first; straight fills then push one cut and turning fills push pairs of cuts around
 * the same `PaintPicture`, which draws one piece or nine slices. Each cut is popped again after
 * its picture, so none is left for the next graphic.
 */
#include "engine/canvas/image.h"

#include "engine/assets/fields.h"
#include "engine/canvas/drawing/painter.h"

namespace Engine {
namespace {

// The direction given to `Through` points to the side that is kept: a rightwards fill of 0.25 cuts
// at a quarter of the width and keeps what lies left of it.
HalfPlane FilledSide(const Rect& area, FillDirection direction, float amount) {
    switch (direction) {
        case FillDirection::Leftwards: return HalfPlane::Through(area.At(Vec2(1 - amount)), {1, 0});
        case FillDirection::Upwards: return HalfPlane::Through(area.At(Vec2(amount)), {0, -1});
        case FillDirection::Downwards: return HalfPlane::Through(area.At(Vec2(1 - amount)), {0, 1});
        default: return HalfPlane::Through(area.At(Vec2(amount)), {-1, 0});
    }
}

}  // namespace

REGISTER_TYPE(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("Sprite", _sprite);
    fields.Optional("Border", Border).NotNegative();
    fields.Optional("KeepAspect", KeepAspect);
    fields.Optional("Fill", Fill);
    fields.Optional("FillAmount", _fillAmount).Range(0, 1);
}

void Image::Paint(Painter& painter) {
    if (_fillAmount <= 0) return;
    const Rect area = PictureRect();
    if (_fillAmount >= 1) {
        PaintPicture(painter, area);
    } else if (Fill == FillDirection::Clockwise || Fill == FillDirection::Anticlockwise) {
        PaintTurn(painter, area);
    } else {
        painter.PushCut(FilledSide(area, Fill, _fillAmount));
        PaintPicture(painter, area);
        painter.PopCut();
    }
}

Rect Image::PictureRect() const {
    const Rect rect = GetRect().LocalRect();
    if (!KeepAspect || !_sprite) return rect;
    const Vec2 room = rect.Size() / _sprite->Size();
    // The tighter axis sets the scale: a 200 by 100 sprite in a 100 by 100 rectangle has room for
    // 0.5 and 1, and becomes 100 by 50.
    const Vec2 half = _sprite->Size() * std::min(room.x, room.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::PaintTurn(Painter& painter, const Rect& area) const {
    const float sense = Fill == FillDirection::Clockwise ? 1 : -1;
    const auto past = [&](float turns) {
        // Clockwise, 0 turns keeps the right half and 0.25 turns the lower half. The opposite of
        // the latter is the upper half, so a fill of 0.25 leaves the top right quarter. `sense`
        // mirrors this for the other way round.
        return HalfPlane::Through(area.Center(), {sense * std::cos(2 * Pi * turns), -std::sin(2 * Pi * turns)});
    };
    // Two straight cuts make a wedge of half a turn at most.
    for (const float start : {0.0f, 0.5f}) {
        // A fill of 0.75 paints wedges from 0 to 0.5 and from 0.5 to 0.75; a fill of 0.5 or less
        // needs only the first.
        if (start >= _fillAmount) break;
        painter.PushCut(past(start));
        painter.PushCut(past(std::min(start + 0.5f, _fillAmount)).Opposite());
        PaintPicture(painter, area);
        painter.PopCut();
        painter.PopCut();
    }
}

void Image::PaintPicture(Painter& painter, const Rect& area) const {
    if (!_sprite) return painter.Solid(area, GetColor());
    const Vec2 size = _sprite->Size();
    if (Border <= 0) return painter.Picture(area, *_sprite, {Vec2(0), size}, GetColor());

    // In a small rectangle the corners shrink and keep their shape.
    const float rim = std::min({Border, area.Size().x / 2, area.Size().y / 2});
    // `places` are in canvas units and `pixels` in the sprite's, and equal indices belong
    // together. With a border of 20, a rectangle 100 units square is cut at 0, 20, 80 and 100, and
    // a sprite 64 pixels wide at 0, 20, 44 and 64.
    const Vec2 places[] = {area.Min, area.Min + rim, area.Max - rim, area.Max};
    const Vec2 pixels[] = {Vec2(0), Vec2(Border), size - Border, size};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto slice = [&](const Vec2* at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            painter.Picture(slice(places), *_sprite, slice(pixels), GetColor());
        }
    }
}

}  // namespace Engine
