#pragma once

#include <optional>

#include "engine/canvas/events/handlers.h"
#include "engine/canvas/rect_transform.h"

namespace Engine {

/// A window, its own rectangle, on a larger child that can be dragged, flung and scrolled. It is hit through the
/// graphics on and below its object, so give it an image, if only a clear one.
class ScrollView : public Component, public PointerDownHandler, public DragHandler, public ScrollHandler {
public:
    void Describe(Fields& fields) override;

    /// From (0, 0), showing the content's bottom left, to (1, 1); 0 along an axis on which the content fits.
    Vec2 NormalizedPosition() const;
    /// Clamped. A new position stops a fling.
    void SetNormalizedPosition(Vec2 position);

    void OnPointerDown(const PointerEvent& event) override { _velocity = Vec2(0); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { _grip.reset(); }
    void OnScroll(const PointerEvent& event) override;

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    RectTransform& Window() const { return Object().Require<RectTransform>(); }
    /// How far the content's bottom left corner is beyond the window's, and how far it can be.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;
    void SetOffset(Vec2 offset);

    Ref<RectTransform> _content;
    bool _horizontal = true;
    bool _vertical = true;
    float _scrollSensitivity = 1;  ///< Canvas units for each unit of a scroll event.
    std::optional<Vec2> _grip;     ///< The pointer's place plus the offset, which a drag keeps constant.
    Vec2 _velocity{0};
};

}  // namespace Engine
