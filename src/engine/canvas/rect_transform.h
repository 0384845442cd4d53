#pragma once

#include <array>
#include <optional>

#include "engine/canvas/rect.h"
#include "engine/scene/component.h"

namespace Engine {

class DataNode;

/// Where a rectangle holds on to its parent's, as fractions of that. In data: `[minX, minY, maxX, maxY]`, an
/// `Alignment` such as `TopLeft`, `Fill`, or a band: `FillTop`, `FillMiddle`, `FillBottom`, `FillLeft`, `FillRight`.
struct Anchors {
    Vec2 Min{0.5f};
    Vec2 Max{0.5f};

    void Read(const DataNode& node);
};

/// Gives its object a rectangle in the local XY plane, around the pivot, and places it in its parent's rectangle.
/// The object may also be moved like any other; the anchored position follows.
class RectTransform : public Component {
public:
    void Describe(Fields& fields) override;

    Rect LocalRect();
    Vec2 Size() { return LocalRect().Size(); }
    /// These keep the anchors and the pivot.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    Anchors GetAnchors() const { return _anchors; }
    void SetAnchors(Anchors anchors);
    Vec2 Pivot() const { return _pivot.value_or((_anchors.Min + _anchors.Max) / 2.0f); }

    /// Bottom left, top left, top right, bottom right, as if the canvas were flat.
    std::array<Vec3, 4> WorldCorners();
    /// Where in the world a point of the rectangle is seen and can be aimed at, on a curved canvas too.
    Vec3 ShownPoint(Vec2 fractions = Vec2(0.5f));
    /// The local point that a world ray aims at, inside the rectangle or not; nothing when it misses the canvas's face.
    std::optional<Vec2> LocalPointOf(const Ray& ray);

    /// What is below this object is neither drawn nor hit outside the rectangle.
    bool Clips = false;

private:
    int Order() const override;
    void Awake() override;

    RectTransform* ParentRect() const;
    /// Catches up with whatever has moved or re-parented the object since it was last placed.
    void Adopt();
    void Place();
    Vec2 AnchorPoint(const Rect& parent) const;

    Anchors _anchors;
    std::optional<Vec2> _pivot;     ///< By default where the anchors are.
    std::optional<Vec2> _position;  ///< By default the object's own.
    Vec2 _extraSize{0};             ///< Added to the span of the anchors.

    bool _placed = false;
    const SceneObject* _placedUnder = nullptr;  ///< Only compared.
    Vec2 _placedAt{0};
    Rect _rect;
};

}  // namespace Engine
