#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh at its object's pose. Renderers whose materials are alike share one draw call, whatever their meshes
/// and however they move, so a model may be split into as many moving pieces as it needs.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

    Mesh* GetMesh() const { return _mesh; }
    void SetMesh(Mesh* mesh) { _mesh = mesh; }
    /// A point, at the object's position, without a mesh.
    Bounds WorldBounds() const;

    bool CastShadows = true;
    bool Static = false;  ///< Part of the landscape: projectors cast onto it, and its shadow is drawn once.

private:
    const char* StockMaterialPath() const override { return "Materials/Lit"; }

    Ref<Mesh> _mesh;
};

}  // namespace Engine
