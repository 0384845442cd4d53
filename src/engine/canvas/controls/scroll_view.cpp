/*
 * Scrolls by moving a child against its window. Drags, scroll events, flings and set positions all
 * end in SetOffset, which clamps the request and shifts the content. The offset is not stored but
 * read back from the content's place, so it stays right when something else moves the content.
 * OnDrag also measures a speed, which Update spends once the grip is gone.
 */
#include "engine/canvas/controls/scroll_view.h"

#include "engine/assets/fields.h"
#include "engine/canvas/events/pointer_event.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

/// Seconds in which a fling loses two thirds of its speed, and over which a drag's speed is averaged.
constexpr float FlingLag = 0.3f;
constexpr float SpeedLag = 0.08f;
/// Canvas units a second.
constexpr float RestingSpeed = 5;

}  // namespace

REGISTER_TYPE(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields.Required("Content", _content);
    fields.Optional("Horizontal", _horizontal);
    fields.Optional("Vertical", _vertical);
    fields.Optional("ScrollSensitivity", _scrollSensitivity);
}

void ScrollView::Awake() {
    Window().Clips = true;
}

// Otherwise an interrupted drag or fling would go on when the view is enabled again.
void ScrollView::OnDisable() {
    _grip.reset();
    _velocity = Vec2(0);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 offset = Offset(), max = MaxOffset();
    return {InverseLerp(0, max.x, offset.x), InverseLerp(0, max.y, offset.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (position == NormalizedPosition()) return;
    _velocity = Vec2(0);
    SetOffset(position * MaxOffset());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // With the pointer at 100 and an offset of 20 the grip is 120; a pointer at 70 then asks for
    // an offset of 50.
    if (const auto point = Window().LocalPointOf(event.WorldRay)) _grip = *point + Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = Window().LocalPointOf(event.WorldRay);
    if (!_grip || !point || Time::RealDelta() <= 0) return;
    const Vec2 before = Offset();
    SetOffset(*_grip - *point);
    // The offset is read again after clamping, so pulling against an end counts as standing still
    // and wears the speed down.
    _velocity = Lerp(_velocity, (Offset() - before) / Time::RealDelta(), Time::RealDelta() / SpeedLag);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    Vec2 step = Vec2(-event.ScrollDelta.x, event.ScrollDelta.y) * _scrollSensitivity;
    // A view with one axis follows whichever way the stick or the wheel goes most.
    if (_horizontal != _vertical) step = Vec2(std::abs(step.x) > std::abs(step.y) ? step.x : step.y);
    SetOffset(Offset() + step);
}

void ScrollView::Update() {
    if (_grip || glm::length(_velocity) < RestingSpeed) return;
    SetOffset(Offset() + _velocity * Time::RealDelta());
    _velocity *= std::exp(-Time::RealDelta() / FlingLag);
}

Vec2 ScrollView::Offset() const {
    const Vec2 corner = _content->LocalRect().Min;
    return Window().LocalRect().Min - (Vec2(_content->Object().LocalPosition()) + corner);
}

Vec2 ScrollView::MaxOffset() const {
    return glm::max(_content->Size() - Window().Size(), 0.0f);
}

void ScrollView::SetOffset(Vec2 offset) {
    const Vec2 max = MaxOffset();
    // Zero on a locked axis, or on one along which the content fits, so that the content stays
    // where its layout put it.
    const Vec2 freedom(_horizontal && max.x > 0, _vertical && max.y > 0);
    const Vec2 step = (glm::clamp(offset, Vec2(0), max) - Offset()) * freedom;
    _content->SetAnchoredPosition(_content->AnchoredPosition() - step);
}

}  // namespace Engine
