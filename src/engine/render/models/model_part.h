#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/render/models/palette.h"
#include "engine/render/models/part_shape.h"

namespace Engine {

class Mesh;
class MeshBuilder;

/// What a part takes over from the groups and models around it.
struct PartContext {
    MeshBuilder* Builder = nullptr;  ///< Without one, only the colours' names are checked.
    const Palette* Paints = nullptr;
    const Palette* Overrides = nullptr;  ///< Those of `Paints` that also win in included models.
    Paint Inherited;
    Mat4 Transform{1};
};

/// One entry of a model's "Parts": a shape, an included model, further parts, or several of these.
class ModelPart {
public:
    void Read(const DataNode& node);
    void Build(const PartContext& outer) const;

private:
    void ListFields(Fields& fields);
    Mat4 Placement(const Surface& surface) const;
    std::vector<Mat4> Copies() const;
    void BuildContents(const PartContext& context) const;

    std::optional<PartShape> _shape;
    Ref<Mesh> _model;
    PaletteChoices _modelPalette;
    std::vector<ModelPart> _parts;
    PaintChoice _paint;

    Vec3 _at{0};
    std::optional<Vec3> _on;  ///< Where the shape's base goes, in place of its middle.
    Quat _rotation = NoRotation;
    Vec3 _scale{1};

    int _repeat = 1;
    Vec3 _step{0};
    int _radial = 1;
    PartAxis _around = PartAxis::Y;
    std::optional<float> _turn;  ///< Degrees between radial copies, when they do not share the whole circle.
    std::string _mirror;
};

}  // namespace Engine
