/*
 * Keeps a text's characters, font and format, lays them out on demand and paints the glyphs in up
 * to three passes. Layout compares the format and box with those of its last run, while SetText
 * and SetFont drop the stored layout themselves. Paint goes through Layout, so it picks up either
 * kind of change.
 */
#include "engine/canvas/text.h"

#include "engine/assets/fields.h"
#include "engine/canvas/drawing/painter.h"
#include "engine/text/font.h"

namespace Engine {
namespace {

// In ems.
constexpr float Thickening = 0.016f;
constexpr Painter::Stroke OutlineStroke{.Growth = 0.075f};
constexpr Painter::Stroke ShadowStroke{.Growth = 0.03f, .Blur = 0.14f};
// Scaled by each glyph's size: at 50 units the shadow lies 2 to the right and 3 down.
const Vec2 ShadowOffset(0.04f, -0.06f);

}  // namespace

REGISTER_TYPE(Text);
REGISTER_TYPE(RichText);

void TextBase::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("Text", _text);
    fields.Optional("Font", _font);
    fields.Optional("Size", _format.Size).Positive();
    fields.Optional("Bold", _format.Bold);
    fields.Optional("Align", _format.Align);
    fields.Optional("Wrap", _format.Wrap);
    fields.Optional("BestFit", _format.BestFit);
    fields.Optional("MinSize", _format.MinSize).Positive();
    fields.Optional("LineSpacing", _format.LineSpacing).Positive();
    fields.Optional("Outline", Outline);
    fields.Optional("Shadow", Shadow);
}

void TextBase::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    // Layout does not compare the text, so without this the old glyphs would stay.
    _layout.reset();
}

Font& TextBase::GetFont() const {
    return _font ? *_font : Assets::Load<Font>(Font::DefaultPath);
}

void TextBase::SetFont(Font* font) {
    if (font == _font) return;
    _font = font;
    _layout.reset();
}

const TextLayout& TextBase::Layout() {
    const Vec2 box = GetRect().Size();
    if (!_layout || _layoutFormat != _format || _layoutBox != box) {
        _layout = LayOutText(Characters(), GetFont(), _format, box);
        _layoutFormat = _format;
        _layoutBox = box;
    }
    return *_layout;
}

void TextBase::Paint(Painter& painter) {
    const Vec2 corner = GetRect().LocalRect().Min;
    const Color own = GetColor();
    const auto paintAll = [&](std::optional<Color> backing, Painter::Stroke stroke, Vec2 offset) {
        for (const PlacedGlyph& glyph : Layout().Glyphs) {
            // The text's own alpha is left out here because the next line applies it to every
            // colour; at 0.5 it would otherwise count twice and give 0.25.
            Color color = backing.value_or(glyph.Ink.value_or(own.WithAlpha(1)));
            color.a *= own.a;
            painter.Character(glyph, corner + offset * glyph.Size, color,
                              {stroke.Growth + (glyph.Thickened ? Thickening : 0), stroke.Blur});
        }
    };
    // Painted from back to front, so the characters end up on top of their outline and shadow.
    if (Shadow.a > 0) paintAll(Shadow, ShadowStroke, ShadowOffset);
    if (Outline.a > 0) paintAll(Outline, OutlineStroke, Vec2(0));
    paintAll(std::nullopt, {}, Vec2(0));
}

}  // namespace Engine
