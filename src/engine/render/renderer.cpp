/*
 * Enters a renderer in the current scene's list while it is enabled, and settles which material it
 * draws with: the one set, the stock one or a copy of its own.
 */
#include "engine/render/renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/render_scene.h"

namespace Engine {

void Renderer::Describe(Fields& fields) {
    fields.Optional("Material", _material);
}

Material& Renderer::OwnMaterial() {
    Material& current = CurrentMaterial();
    // After another material is set the two differ, so the next call clones that one and replaces
    // the earlier copy.
    if (&current != _ownMaterial.get()) {
        _ownMaterial = current.Clone();
        _material = _ownMaterial.get();
    }
    return *_ownMaterial;
}

Material& Renderer::CurrentMaterial() {
    if (!_material) _material = &Assets::Load<Material>(StockMaterialPath());
    return *_material;
}

void Renderer::OnEnable() {
    RenderScene::Current().Add(*this);
}

void Renderer::OnDisable() {
    RenderScene::Current().Remove(*this);
}

}  // namespace Engine
