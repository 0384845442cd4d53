/*
 * Reads one part of a model and adds its geometry, copy by copy, to a mesh. Paint, palettes and
 * transform travel down in a PartContext, which each part adjusts for its nested parts and its
 * included model. Without a builder the same walk only resolves the colour names.
 */
#include "engine/render/models/model_part.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/fields.h"
#include "engine/render/mesh.h"
#include "engine/render/models/mesh_builder.h"
#include "engine/render/models/model.h"

namespace Engine {
namespace {

constexpr int MaxCopies = 1000;

/// Replaces each transform by `count` of them, with `step` applied once more to each.
void Multiply(std::vector<Mat4>& copies, int count, const Mat4& step) {
    // The count is taken before the list grows. With 2 originals and a count of 3, four are added:
    // the first two are one step on, the next two are made from those and so are two steps on. A
    // count of 1 adds nothing.
    const size_t originals = copies.size();
    for (size_t i = 0; i < originals * (count - 1); ++i) copies.push_back(step * copies[i]);
}

Vec3 UnitAlong(int axis) {
    return glm::mat3(1)[axis];
}

}  // namespace

void ModelPart::ListFields(Fields& fields) {
    _paint.Describe(fields);
    fields.Optional("Model", _model);
    fields.Optional("Palette", _modelPalette);
    fields.Optional("Parts", _parts);
    fields.Optional("At", _at);
    fields.Optional("On", _on);
    fields.Optional("Rotation", _rotation);
    fields.Optional("Scale", _scale);
    fields.Optional("Repeat", _repeat).Range(1, MaxCopies);
    fields.Optional("Step", _step);
    fields.Optional("Radial", _radial).Range(1, MaxCopies);
    fields.Optional("Around", _around);
    fields.Optional("Turn", _turn);
    fields.Optional("Mirror", _mirror);
}

void ModelPart::Read(const DataNode& node) {
    const auto& entries = node.AsMap();
    const auto measures = std::ranges::find_if(entries, PartShape::IsKind, &DataNode::Key);
    const bool hasShape = measures != entries.end();

    Fields fields;
    ShapeOptions options;
    ListFields(fields);
    // A shape's options join the list before the node is read, since PartShape::Read needs them
    // filled in.
    if (hasShape) options.Describe(fields);
    fields.Read(node, {}, hasShape ? std::string_view(measures->Key()) : std::string_view());

    if (hasShape) _shape = PartShape::Read(*measures, options);
    if (!hasShape && !_model && _parts.empty()) node.Fail("a part needs a shape, a Model or Parts");
    // A mesh has no source model until its own loading ends, which is how a model that includes
    // itself shows up here.
    if (_model && !_model->SourceModel()) node["Model"].Fail("a model cannot include itself");
    if (_mirror.find_first_not_of("XYZ") != std::string::npos) node["Mirror"].Fail("expected axes, such as X or XZ");
    // Normals are turned by the inverse of the transform, which does not exist if an axis is
    // scaled to 0. Negative scales are allowed.
    if (_scale.x * _scale.y * _scale.z == 0) node["Scale"].Fail("must not be 0");
}

void ModelPart::Build(const PartContext& outer) const {
    PartContext context = outer;
    context.Inherited = _paint.Resolve(outer.Inherited, *outer.Paints);
    // Names are the same in every copy, so a check visits the contents once and makes no shape.
    if (!context.Builder) return BuildContents(context);

    const Surface surface = _shape ? _shape->Make() : Surface{};
    const Mat4 placement = Placement(surface);
    for (const Mat4& copy : Copies()) {
        // Read from right to left: the part is placed, then copied, then moved with its
        // surroundings. Steps, radial turns and mirrors therefore work in the axes and around the
        // origin of the group, not of the part.
        context.Transform = outer.Transform * copy * placement;
        if (_shape) context.Builder->Add(surface, context.Inherited, context.Transform * _shape->Orientation);
        BuildContents(context);
    }
}

void ModelPart::BuildContents(const PartContext& context) const {
    for (const ModelPart& part : _parts) part.Build(context);
    if (!_model) return;
    Palette overrides = _modelPalette.Resolve(*context.Paints);
    // insert keeps existing names, so this part's own choices win over overrides from further out.
    overrides.insert(context.Overrides->begin(), context.Overrides->end());
    // A check can stop here, because the included model's names were checked when it was loaded.
    if (context.Builder) _model->SourceModel()->BuildParts(context, overrides);
}

// With On, the shape is lifted along its own upright axis until its lowest point is at the given
// place. If that point is at y = -0.5, the lift is 0.5; it happens inside the scale, so it still
// fits at a Scale of 2. Nested parts and an included model are lifted too. The test for no points
// also covers a part without a shape.
Mat4 ModelPart::Placement(const Surface& surface) const {
    const Mat4 placement = Compose(_at + _on.value_or(Vectors::Zero), _rotation, _scale);
    if (!_on || surface.Points.empty()) return placement;
    const float base = std::ranges::min(surface.Points, {}, [](Vec3 point) { return point.y; }).y;
    return glm::translate(placement, Vec3(_shape->Orientation[1]) * -base);
}

// Each stage multiplies the result of the one before: Repeat 3, Radial 4 and Mirror X make 24
// copies. Without Turn, Radial 4 gives quarter turns.
std::vector<Mat4> ModelPart::Copies() const {
    std::vector copies{Mat4(1)};
    Multiply(copies, _repeat, glm::translate(Mat4(1), _step));
    const float turn = _turn.value_or(Primitives::FullCircle / _radial);
    Multiply(copies, _radial, glm::mat4_cast(AngleAxis(turn, UnitAlong(static_cast<int>(_around)))));
    // X scales by (-1, 1, 1). Read has let only X, Y and Z through, so the axis is 0 to 2.
    for (char axis : _mirror) Multiply(copies, 2, glm::scale(Mat4(1), Vectors::One - 2.0f * UnitAlong(axis - 'X')));
    return copies;
}

}  // namespace Engine
