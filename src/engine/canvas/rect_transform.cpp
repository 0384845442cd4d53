/*
 * Works out an object's rectangle from its anchors, pivot, extra size and parent's rectangle, and
 * writes the resulting position back to the object. LocalRect places the object when it is
 * unplaced or has a new parent, and otherwise returns the stored rectangle. Adopt must run before
 * Place: it folds moves made from outside into _position, which Place would otherwise overwrite.
 * Place hands a changed shape down to the children.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/text/alignment.h"

namespace Engine {
namespace {

/// Ahead of every other component, which may read the positions as it wakes.
constexpr int WakeOrder = -10000;

const std::pair<std::string_view, Anchors> StretchedAnchors[] = {
    {"Fill", {{0, 0}, {1, 1}}},       {"FillTop", {{0, 1}, {1, 1}}},  {"FillMiddle", {{0, 0.5f}, {1, 0.5f}}},
    {"FillBottom", {{0, 0}, {1, 0}}}, {"FillLeft", {{0, 0}, {0, 1}}}, {"FillRight", {{1, 0}, {1, 1}}},
};

}  // namespace

REGISTER_TYPE(RectTransform);

void Anchors::Read(const DataNode& node) {
    if (node.IsList()) {
        const auto corners = ReadValue<Vec4>(node);
        *this = {{corners.x, corners.y}, {corners.z, corners.w}};
        return;
    }
    for (const auto& [name, anchors] : StretchedAnchors) {
        if (name != node.AsString()) continue;
        *this = anchors;
        return;
    }
    // A single point leaves no span between the anchors, so the size comes from _extraSize alone.
    Min = Max = ToFractions(ReadValue<Alignment>(node));
}

void RectTransform::Describe(Fields& fields) {
    fields.Optional("Anchor", _anchors);
    fields.Optional("Pivot", _pivot);
    fields.Optional("Position", _position);
    fields.Optional("Size", _extraSize);
    fields.Optional("Clips", Clips);
}

int RectTransform::Order() const {
    return WakeOrder;
}

void RectTransform::Awake() {
    LocalRect();
}

Rect RectTransform::LocalRect() {
    if (!_placed || _placedUnder != Object().Parent()) {
        Adopt();
        Place();
    }
    return _rect;
}

void RectTransform::SetSize(Vec2 size) {
    const Vec2 growth = size - Size();
    if (growth == Vec2(0)) return;
    Adopt();
    // Only the difference is stored: filling a parent 200 wide, a width of 150 adds -50, so a
    // parent of 300 later gives 250.
    _extraSize += growth;
    Place();
}

Vec2 RectTransform::AnchoredPosition() {
    LocalRect();
    // LocalRect does not notice a plain move of the object, so Adopt has to catch up here.
    Adopt();
    return *_position;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (position == AnchoredPosition()) return;
    _position = position;
    Place();
}

void RectTransform::SetAnchors(Anchors anchors) {
    Adopt();
    // Pins the pivot first, as the default one is derived from the anchors and would shift with
    // them.
    _pivot = Pivot();
    _anchors = anchors;
    Place();
}

std::array<Vec3, 4> RectTransform::WorldCorners() {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) { return Object().TransformPoint(Vec3(rect.At({x, y}), 0)); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Vec3 RectTransform::ShownPoint(Vec2 fractions) {
    const Vec3 flat = Object().TransformPoint(Vec3(LocalRect().At(fractions), 0));
    const Canvas* canvas = Canvas::RootOf(Object());
    if (!canvas || canvas->CurveRadius <= 0) return flat;
    return canvas->Object().TransformPoint(canvas->Bend(canvas->Object().InverseTransformPoint(flat)));
}

std::optional<Vec2> RectTransform::LocalPointOf(const Ray& ray) {
    // Called to place the object before its matrices are read below.
    LocalRect();
    const Canvas* canvas = Canvas::RootOf(Object());
    if (!canvas || canvas->CurveRadius <= 0) return IntersectFace(ray, Object().LocalToWorld());
    const std::optional<Ray> flat = canvas->Unbend(canvas->ToLocal(ray));
    if (!flat) return std::nullopt;
    // The unbent ray is in the canvas's space, so the object's matrix is brought into that space
    // too.
    return IntersectFace(*flat, glm::inverse(canvas->Object().LocalToWorld()) * Object().LocalToWorld());
}

RectTransform* RectTransform::ParentRect() const {
    return Object().Parent() ? Object().Parent()->Get<RectTransform>() : nullptr;
}

void RectTransform::Adopt() {
    RectTransform* parent = ParentRect();
    const Rect parentRect = parent ? parent->LocalRect() : Rect{};  // May place this one.
    // Read after the parent's LocalRect, which can place this object and so change its position.
    const Vec2 place = Object().LocalPosition();
    if (!_placed) {
        _position = _position.value_or(place);
    } else if (_placedUnder != Object().Parent()) {
        // Under a new parent the local position is kept and the offset from the anchors is worked
        // out afresh.
        _position = place - AnchorPoint(parentRect);
    } else {
        *_position += place - _placedAt;
    }
    _placedAt = place;
}

void RectTransform::Place() {
    RectTransform* parent = ParentRect();
    const Rect parentRect = parent ? parent->LocalRect() : Rect{};
    const Vec2 size = parentRect.Size() * (_anchors.Max - _anchors.Min) + _extraSize;
    // The pivot is the local origin: a size of 200 by 30 with pivot (0.5, 1) spans (-100, -30) to
    // (100, 0).
    const Rect rect{-size * Pivot(), size * (1.0f - Pivot())};
    const bool reshaped = !_placed || rect != _rect;

    _rect = rect;
    // Set before the loop below, since each child asks for this rectangle and would otherwise
    // start placing it again.
    _placed = true;
    _placedUnder = Object().Parent();
    _placedAt = AnchorPoint(parentRect) + *_position;
    Object().SetLocalPosition(Vec3(_placedAt, Object().LocalPosition().z));
    // Children sit relative to this object, so a move without a new shape leaves them right.
    if (!reshaped) return;
    for (const SceneObject* child : Object().Children()) {
        if (auto* inner = child->Get<RectTransform>()) {
            inner->Adopt();
            inner->Place();
        }
    }
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    return parent.At(glm::mix(_anchors.Min, _anchors.Max, Pivot()));
}

}  // namespace Engine
