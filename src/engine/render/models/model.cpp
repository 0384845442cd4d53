/*
 * Turns a described model into a mesh's geometry. Loading checks the model's colour names and sets
 * a source that merges the parts once the geometry is needed. Checking and building both go
 * through BuildParts, which makes geometry only when its context has a builder.
 */
#include "engine/render/models/model.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh.h"
#include "engine/render/models/mesh_builder.h"

namespace Engine {

REGISTER_TYPE(Mesh);

void Mesh::Describe(Fields& fields) {
    if (!_model) _model = std::make_shared<Model>();
    _model->Describe(fields);
}

void Mesh::OnLoaded() {
    // A throw here leaves _modelLoaded false, so SourceModel keeps returning null.
    _model->Validate();
    _modelLoaded = true;
    SetSource([model = _model](MeshData& data) { data = model->Build(); });
}

void Model::Describe(Fields& fields) {
    fields.Optional("Palette", _palette);
    fields.Optional("Parts", _parts);
    fields.Optional("Shade", _shade).Range(0, 1);
}

void Model::Validate() const {
    BuildParts({}, {});
}

MeshData Model::Build(const Palette& overrides) const {
    MeshData data;
    MeshBuilder builder(data);
    BuildParts({.Builder = &builder}, overrides);
    // This needs all parts in place, as it measures the whole height. Included models come in
    // through BuildParts, so their own shade is not applied.
    builder.DarkenTowardsGround(_shade);
    return data;
}

void Model::BuildParts(const PartContext& outer, const Palette& overrides) const {
    // Overrides win over the model's own palette, which wins over the shared one: insert keeps
    // names already there, while AddTo replaces all but the overrides.
    Palette paints = overrides;
    paints.insert(SharedPalette().begin(), SharedPalette().end());
    _palette.AddTo(paints, overrides);

    PartContext context = outer;
    context.Paints = &paints;
    context.Overrides = &overrides;
    for (const ModelPart& part : _parts) part.Build(context);
}

}  // namespace Engine
