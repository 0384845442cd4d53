/*
 * Passes an object's mesh to the draw list with its material, property block and pose, and gives
 * its bounds in the world.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"

namespace Engine {

REGISTER_TYPE(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("Mesh", _mesh);
    fields.Optional("CastShadows", CastShadows);
    fields.Optional("Static", Static);
}

void MeshRenderer::Submit(DrawList& list) {
    if (!_mesh) return;
    list.AddMesh({.Surface = &CurrentMaterial(),
                  .Block = &Block(),
                  .Transform = Object().LocalToWorld(),
                  .CastShadows = CastShadows,
                  .Static = Static},
                 *_mesh, *this);
}

Bounds MeshRenderer::WorldBounds() const {
    // Asking for the local bounds builds a mesh that is not built yet. One without triangles is
    // treated like no mesh, as its empty box has no corners to transform.
    if (!_mesh || _mesh->LocalBounds().IsEmpty()) return {Position(), Position()};
    return _mesh->LocalBounds().Transformed(Object().LocalToWorld());
}

}  // namespace Engine
