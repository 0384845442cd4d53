/*
 * Measures the active children that have a RectTransform, optionally fits its own rectangle to
 * them, then sets their local positions one after another. It runs on enabling and in every late
 * update, and writes a position only where it differs.
 */
#include "engine/canvas/stack_layout.h"

#include "engine/assets/fields.h"
#include "engine/canvas/rect_transform.h"

namespace Engine {
namespace {

// Measuring and placing both skip children through this, so they agree on who is in the line.
RectTransform* StackedRect(const SceneObject& child) {
    return child.IsActiveSelf() ? child.Get<RectTransform>() : nullptr;
}

}  // namespace

REGISTER_TYPE(StackLayout);

void StackLayout::Describe(Fields& fields) {
    fields.Optional("Direction", _direction);
    fields.Optional("Align", _align);
    fields.Optional("Spacing", _spacing);
    fields.Optional("Padding", _padding);
    fields.Optional("FitsContent", _fitsContent);
}

void StackLayout::Validate() const {
    Object().Require<RectTransform>();
}

void StackLayout::Arrange() {
    const bool isRow = _direction == StackDirection::Row;
    const int axis = isRow ? 0 : 1;
    const float length = ContentLength(axis);
    auto& own = Object().Require<RectTransform>();
    if (_fitsContent) {
        Vec2 size = own.Size();
        size[axis] = length + 2 * _padding[axis];
        own.SetSize(size);
    }

    // Read after SetSize, which may have changed the rectangle.
    const Rect room{own.LocalRect().Min + _padding, own.LocalRect().Max - _padding};
    const Vec2 align = ToFractions(_align);
    const float low = room.Min[axis] + (room.Size()[axis] - length) * align[axis];
    float passed = 0;
    for (SceneObject* child : Object().Children()) {
        RectTransform* rect = StackedRect(*child);
        if (!rect) continue;
        const Vec2 size = rect->Size();
        Vec2 corner = room.Min + (room.Size() - size) * align;
        // With +Y up, a column fills from the top: two children 30 high with spacing 10 make 70,
        // and start at 40 and 0.
        corner[axis] = low + (isRow ? passed : length - passed - size.y);
        const Vec3 place(corner - rect->LocalRect().Min, child->LocalPosition().z);
        if (place != child->LocalPosition()) child->SetLocalPosition(place);
        passed += size[axis] + _spacing;
    }
}

float StackLayout::ContentLength(int axis) const {
    // Cancels the gap after the last child; the clamp below covers having no children.
    float length = -_spacing;
    for (const SceneObject* child : Object().Children()) {
        if (RectTransform* rect = StackedRect(*child)) length += rect->Size()[axis] + _spacing;
    }
    return std::max(length, 0.0f);
}

}  // namespace Engine
