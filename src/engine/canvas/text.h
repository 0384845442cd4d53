#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/text/text_layout.h"

namespace Engine {

/// What plain and rich texts share. Setting a value that it already has costs nothing, and nothing is laid out until
/// it is drawn or asked for. A text that does not fit spills out of its rectangle.
class TextBase : public Graphic {
public:
    TextBase() { RaycastTarget = false; }

    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    Font& GetFont() const;
    /// Nothing means the default font.
    void SetFont(Font* font);
    /// The height of an em in canvas units; with best fit, the largest.
    float FontSize() const { return _format.Size; }
    void SetFontSize(float size) { _format.Size = size; }
    bool BestFit() const { return _format.BestFit; }
    void SetBestFit(bool bestFit) { _format.BestFit = bestFit; }
    Alignment GetAlignment() const { return _format.Align; }
    void SetAlignment(Alignment alignment) { _format.Align = alignment; }

    /// The text as it is shown: its `Extent`, its `Size` after best fit, whether it `Overflows` or `MissesGlyphs`.
    const TextLayout& Layout();

    /// For legibility over the world; clear means none.
    Color Outline = Colors::Clear;
    Color Shadow = Colors::Clear;

private:
    virtual std::vector<StyledCharacter> Characters() const = 0;

    std::string _text;
    Ref<Font> _font;
    TextFormat _format;

    std::optional<TextLayout> _layout;
    TextFormat _layoutFormat;
    Vec2 _layoutBox{0};
};

/// Shows every character as it stands.
class Text : public TextBase {
    std::vector<StyledCharacter> Characters() const override { return ReadPlainText(GetText()); }
};

/// Understands the tags of `ReadMarkup`.
class RichText : public TextBase {
    std::vector<StyledCharacter> Characters() const override { return ReadMarkup(GetText(), FontSize()); }
};

}  // namespace Engine
