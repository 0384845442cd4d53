/*
 * Tracks which pointers are over or pressing a control, one bit for each, and turns that into a
 * tint that eases from call to call. Enter, exit, down and up events only change the bits; the
 * colour is worked out when Tint is asked for. OnMove hands the selection to another control under
 * the same root canvas.
 */
#include "engine/canvas/controls/selectable.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/events/event_system.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

/// Seconds in which a tint covers two thirds of its way.
constexpr float TintLag = 0.04f;

unsigned BitOf(const PointerEvent& event) {
    // The mask keeps the shift within the width of the integer; pointers 1 and 33 therefore share
    // a bit.
    return 1u << (event.Pointer & 31);
}

}  // namespace

void Selectable::Describe(Fields& fields) {
    fields.Optional("Interactable", _interactable);
    fields.Optional("HoverTint", _hoverTint);
    fields.Optional("PressedTint", _pressedTint);
    fields.Optional("DisabledTint", _disabledTint);
}

bool Selectable::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable) return false;
    }
    return _interactable;
}

Color Selectable::Tint() {
    const double now = Time::Precise(TimeKind::Real);
    // The exponential is the share of the old tint that remains, about 0.37 after 0.04 seconds. On
    // the first call the time passed is infinite and the share 0, so a control starts in its
    // state's tint.
    _tint = Lerp(StateTint(), _tint, std::exp(static_cast<float>(_tintTime - now) / TintLag));
    _tintTime = now;
    return _tint;
}

Color Selectable::StateTint() const {
    if (!_interactable) return _disabledTint;
    // The disabled tint is for the control's own switch; one that is blocked by a group above it
    // is left white.
    if ((_hoveringPointers | _pressingPointers) == 0 || !IsInteractable()) return Colors::White;
    return _pressingPointers != 0 ? _pressedTint : _hoverTint;
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    _hoveringPointers |= BitOf(event);
}

void Selectable::OnPointerExit(const PointerEvent& event) {
    _hoveringPointers &= ~BitOf(event);
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    _pressingPointers |= BitOf(event);
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    _pressingPointers &= ~BitOf(event);
}

void Selectable::OnDisable() {
    _hoveringPointers = _pressingPointers = 0;
}

void Selectable::OnMove(Vec2 direction) {
    const Canvas* canvas = Canvas::RootOf(Object());
    if (!canvas) return;
    const Vec3 way = canvas->Object().Rotation() * Vec3(direction, 0);
    // Starting at zero rules out whatever lies behind or exactly sideways. If nothing scores
    // higher, this control stays selected.
    float bestScore = 0;
    SceneObject* best = &Object();
    for (const Selectable* other : canvas->Object().GetAllInChildren<Selectable>()) {
        const Vec3 offset = other->Position() - Position();
        if (offset == Vectors::Zero || !other->IsEnabled() || !other->IsInteractable()) continue;
        // Favours what is near and straight ahead.
        const float score = glm::dot(way, offset) / glm::dot(offset, offset);
        // For a direction of length one the score is the cosine over the distance: 0.01 at 100
        // units straight ahead, and also at 50 units and 60 degrees off.
        if (score <= bestScore) continue;
        bestScore = score;
        best = &other->Object();
    }
    EventSystem::SetSelected(best);
}

}  // namespace Engine
