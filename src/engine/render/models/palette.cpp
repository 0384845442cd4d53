/*
 * Turns the colours and finishes written in data into paints. A PaintChoice keeps what was written
 * and is resolved later against an inherited paint and a palette, because a name can mean
 * different paints in different models. PaletteChoices does this for a list of named entries, in
 * the order of the data.
 */
#include "engine/render/models/palette.h"

#include "engine/assets/fields.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// A name brings its whole paint, with top colour and finish; a literal colour starts from a plain
// one.
Paint PaintOf(const DataNode& color, const Palette& palette) {
    if (!color.IsScalar() || color.AsString().starts_with('#')) return {.Base = ReadValue<Color>(color)};
    const auto found = palette.find(color.AsString());
    if (found == palette.end()) color.Fail("no palette has a colour named '" + color.AsString() + "'");
    return found->second;
}

struct SharedPaints {
    SharedPaints() { ReadValue<PaletteChoices>(Assets::ReadData("Models/Palette")["Palette"]).AddTo(Paints); }

    Palette Paints;
};

}  // namespace

void PaintChoice::Describe(Fields& fields) {
    fields.Optional("Color", _color);
    fields.Optional("Top", _top);
    fields.Optional("Glow", _glow);
    fields.Optional("Gloss", _gloss);
    fields.Optional("Speckle", _speckle);
    fields.Optional("Smooth", _smooth);
}

PaintChoice PaintChoice::FromEntry(const DataNode& node) {
    if (node.IsMap()) return ReadValue<PaintChoice>(node);
    if (node.IsNull()) node.Fail("has no colour; one that starts with # needs quotes");
    PaintChoice choice;
    choice._color = node;
    return choice;
}

// A colour of its own replaces the inherited paint, including its glow, gloss and speckle. Only
// smoothness still comes through: in a smooth group with Glow 1, a part with a plain literal
// colour gets Glow 0 but stays smooth.
Paint PaintChoice::Resolve(const Paint& inherited, const Palette& palette) const {
    Paint paint = _color.IsNull() ? inherited : PaintOf(_color, palette);
    if (!_top.IsNull()) paint.Top = PaintOf(_top, palette).Base;
    paint.Glow = _glow.value_or(paint.Glow);
    paint.Gloss = _gloss.value_or(paint.Gloss);
    paint.Speckle = _speckle.value_or(paint.Speckle);
    paint.Smooth = _smooth.value_or(paint.Smooth || inherited.Smooth);
    return paint;
}

void PaletteChoices::Read(const DataNode& node) {
    _entries.clear();
    for (const DataNode& entry : node.AsMap()) _entries.emplace_back(entry.Key(), PaintChoice::FromEntry(entry));
}

// Each entry is resolved against the palette as filled so far, so it may name an earlier entry, or
// rework the paint that its own name had before.
void PaletteChoices::AddTo(Palette& palette, const Palette& kept) const {
    for (const auto& [name, choice] : _entries) {
        if (!kept.contains(name)) palette.insert_or_assign(name, choice.Resolve({}, palette));
    }
}

// Names are looked up only in the palette passed in, not among these entries, so two entries can
// swap a pair of paints.
Palette PaletteChoices::Resolve(const Palette& palette) const {
    Palette resolved;
    for (const auto& [name, choice] : _entries) resolved[name] = choice.Resolve({}, palette);
    return resolved;
}

const Palette& SharedPalette() {
    return World::Get<SharedPaints>().Paints;
}

}  // namespace Engine
