#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/render/models/paint.h"

namespace Engine {

class Fields;

/// Paints by name.
using Palette = std::map<std::string, Paint, std::less<>>;

/// A paint as data gives it: colours may be names, and what is left out is inherited.
class PaintChoice {
public:
    void Describe(Fields& fields);
    /// A palette's entry: a colour, a name, or a map of the fields.
    static PaintChoice FromEntry(const DataNode& node);

    /// Throws `DataError` for a name that the palette lacks.
    Paint Resolve(const Paint& inherited, const Palette& palette) const;

private:
    DataNode _color;
    DataNode _top;
    std::optional<float> _glow;
    std::optional<float> _gloss;
    std::optional<float> _speckle;
    std::optional<bool> _smooth;
};

/// A palette as data gives it. An entry may build on those before it.
class PaletteChoices {
public:
    void Read(const DataNode& node);

    /// Adds the entries to `palette`, except for the names in `kept`.
    void AddTo(Palette& palette, const Palette& kept = {}) const;
    /// Only these entries, with their names looked up in `palette`.
    Palette Resolve(const Palette& palette) const;

private:
    std::vector<std::pair<std::string, PaintChoice>> _entries;
};

/// The paints that every model knows: the "Palette" of Models/Palette.
const Palette& SharedPalette();

}  // namespace Engine
