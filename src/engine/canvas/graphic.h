#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/canvas/graphic_material.h"
#include "engine/canvas/rect_transform.h"

namespace Engine {

class Painter;

/// Something that a canvas draws in its object's `RectTransform` while it is enabled.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    RectTransform& GetRect() const;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Nothing is the plain look.
    GraphicMaterial* SharedMaterial() const { return _material; }
    void SetMaterial(GraphicMaterial* material) { _material = material; }
    /// This graphic's own copy of its material, made at the first call after the material was set.
    GraphicMaterial& OwnMaterial();

    /// Runs only in frames that are really drawn.
    virtual void Paint(Painter& painter) = 0;

    /// Whether pointers hit its rectangle, even where it is clear. At first images are targets and texts are not.
    bool RaycastTarget = true;
    /// Otherwise it stays flat on a curved canvas.
    bool FollowsCurve = true;

private:
    Color _color;
    Ref<GraphicMaterial> _material;
    std::unique_ptr<GraphicMaterial> _ownMaterial;
    mutable Ref<RectTransform> _rect;
};

}  // namespace Engine
