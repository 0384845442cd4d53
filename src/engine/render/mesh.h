#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/mesh_data.h"

namespace Engine {

class Model;

/// Geometry that stays on the graphics card: a model from data, or one made at run time and owned by its maker.
/// What changes every frame goes through `DrawList::AddGeometry` instead.
class Mesh : public Asset {
public:
    /// A run of neighbouring triangles, so that a landscape is culled piece by piece.
    struct Patch {
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
        Bounds Box;
    };

    Mesh() = default;
    explicit Mesh(MeshData data);

    // These two read a model's parts, and live in models/.
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    /// The parts that it was described by; nothing for a mesh made by code, or one that is still loading.
    const Model* SourceModel() const { return _modelLoaded ? _model.get() : nullptr; }

    void SetData(MeshData data);
    /// `build` runs once, when the geometry is first needed: without a display, usually never.
    void SetSource(std::function<void(MeshData&)> build);

    const MeshData& Data() const;
    const Bounds& LocalBounds() const;
    std::span<const Patch> Patches() const;
    std::uint32_t Version() const { return _version; }

private:
    void Build() const;

    std::shared_ptr<Model> _model;
    bool _modelLoaded = false;
    mutable std::function<void(MeshData&)> _source;
    mutable MeshData _data;
    mutable Bounds _bounds;
    mutable std::vector<Patch> _patches;
    mutable bool _built = false;
    std::uint32_t _version = 0;
};

}  // namespace Engine
