/*
 * Turns a pointer's place on the track, or a sideways move, into a value between two limits. Every
 * later change of the value goes through SetValue, which clamps it, moves the fill and the handle,
 * and only then raises the signal. Pointer input works in fractions of the track and is mapped to
 * the range at the end.
 */
#include "engine/canvas/controls/slider.h"

#include "engine/assets/fields.h"
#include "engine/canvas/events/pointer_event.h"
#include "engine/canvas/image.h"

namespace Engine {
namespace {

/// The share of the range that one press of a key covers.
constexpr float KeyStep = 0.1f;

}  // namespace

REGISTER_TYPE(Slider);

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("Min", _min);
    fields.Optional("Max", _max);
    fields.Optional("Value", _value);
    fields.Optional("Fill", _fill);
    fields.Optional("Handle", _handle);
}

void Slider::SetValue(float value) {
    value = Clamp(value, _min, _max);
    // NaN equals nothing, itself included, so the comparison alone would let it through.
    if (value == _value || std::isnan(value)) return;
    _value = value;
    ShowValue();
    Changed.Emit(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
    // SetValue returns early when the value still fits, yet its fraction may differ: 5 is halfway
    // in 0 to 10, but a quarter of 0 to 20.
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const std::optional<float> fraction = FractionAt(event.WorldRay);
    const bool onHandle = _handle && event.Hit.Object && event.Hit.Object->IsUnder(_handle->Object());
    // A handle at 0.5 that is taken at 0.53 keeps 0.03 to subtract in OnDrag. A press beside the
    // handle keeps 0, so the value jumps to the pointer at once.
    _grabOffset = onHandle && fraction ? *fraction - InverseLerp(_min, _max, _value) : 0;
    if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const std::optional<float> fraction = FractionAt(event.WorldRay);
    if (fraction && IsInteractable()) SetValue(Lerp(_min, _max, *fraction - _grabOffset));
}

void Slider::OnMove(Vec2 direction) {
    // Only a purely vertical move leaves the slider; any sideways part changes the value, by 5 a
    // step in a range of 50.
    if (direction.x == 0) return Selectable::OnMove(direction);
    if (IsInteractable()) SetValue(_value + direction.x * KeyStep * (_max - _min));
}

void Slider::ShowValue() {
    const float fraction = InverseLerp(_min, _max, _value);
    if (_fill) _fill->SetFillAmount(fraction);
    if (!_handle) return;
    Anchors anchors = _handle->GetAnchors();
    anchors.Min.x = anchors.Max.x = fraction;
    _handle->SetAnchors(anchors);
}

std::optional<float> Slider::FractionAt(const Ray& ray) const {
    auto& track = (_handle ? *_handle->Object().Parent() : Object()).Require<RectTransform>();
    const std::optional<Vec2> point = track.LocalPointOf(ray);
    if (!point || track.Size().x <= 0) return std::nullopt;
    return (point->x - track.LocalRect().Min.x) / track.Size().x;
}

}  // namespace Engine
