#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Engine {

class DrawList;

/// A component that is drawn while it is enabled and the main camera sees its layer.
/// A subclass that overrides `Describe`, `OnEnable` or `OnDisable` calls this class's too.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;

    /// The material in use, which others may share. Nothing means the kind of renderer's stock material.
    Material* SharedMaterial() const { return _material; }
    void SetMaterial(Material* material) { _material = material; }
    /// This renderer's own copy of its material, made at the first call after the material was set.
    Material& OwnMaterial();

    /// Values that override the material's for this renderer alone.
    PropertyBlock& Block() { return _block; }
    const PropertyBlock& Block() const { return _block; }

    /// Runs once for each frame that is really drawn, however many eyes see it. It must not change the scene.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The material in use, or the stock one.
    Material& CurrentMaterial();
    virtual const char* StockMaterialPath() const { return "Materials/Transparent"; }

private:
    friend class RenderScene;

    Ref<Material> _material;
    std::unique_ptr<Material> _ownMaterial;
    PropertyBlock _block;
    int _sceneIndex = -1;
};

}  // namespace Engine
