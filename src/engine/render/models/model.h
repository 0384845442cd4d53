#pragma once

#include "engine/render/mesh_data.h"
#include "engine/render/models/model_part.h"

namespace Engine {

/// The description of a mesh as painted parts; docs/models.md has the format. `Mesh::SourceModel` gives it.
class Model {
public:
    void Describe(Fields& fields);
    /// Throws `DataError` for a colour's name that no palette has.
    void Validate() const;

    /// The merged geometry. `overrides` replace the paints of those names, so one prop can suit every region.
    MeshData Build(const Palette& overrides = {}) const;
    /// Adds the parts to a model that includes this one.
    void BuildParts(const PartContext& outer, const Palette& overrides) const;

private:
    PaletteChoices _palette;
    std::vector<ModelPart> _parts;
    float _shade = 0.2f;  ///< How much darker it is at its lowest point.
};

}  // namespace Engine
