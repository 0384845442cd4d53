/*
 * Reads the fields that graphics share, and finds the rectangle and makes a private material when
 * they are first needed.
 */
#include "engine/canvas/graphic.h"

#include "engine/assets/fields.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    fields.Optional("Color", _color);
    fields.Optional("Material", _material);
    fields.Optional("RaycastTarget", RaycastTarget);
    fields.Optional("FollowsCurve", FollowsCurve);
}

void Graphic::Validate() const {
    Object().Require<RectTransform>();
}

RectTransform& Graphic::GetRect() const {
    if (!_rect) _rect = &Object().Require<RectTransform>();
    return *_rect;
}

GraphicMaterial& Graphic::OwnMaterial() {
    // Copies unless the current material is already the private one, so changes through the result
    // do not reach a shared asset.
    if (!_material || _material != _ownMaterial.get()) {
        _ownMaterial = _material ? Assets::Copy(*_material) : std::make_unique<GraphicMaterial>();
        _material = _ownMaterial.get();
    }
    return *_ownMaterial;
}

}  // namespace Engine
