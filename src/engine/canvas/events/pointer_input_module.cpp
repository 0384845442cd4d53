/*
 * Turns each pointer's ray and button changes into calls on the handlers of the objects it hits. A
 * pointer's state lives in `_pointers` between frames: `Aim` renews its ray and hit, and the
 * press, move, drag and scroll steps read that hit, so `Aim` has to come first. A press records
 * its targets, which a drag may take away and a release uses up. Navigation needs no pointer and
 * goes to the event system's selected object.
 */
#include "engine/canvas/events/pointer_input_module.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/raycaster.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr double RepeatedClickSeconds = 0.3;
constexpr float MoveDeadZone = 0.6f;

// The search ends at the nearest object with a handler. If that one refuses, nothing above it is
// tried, and a press then clears the selection.
SceneObject* FindSelectable(SceneObject* hit) {
    SceneObject* object = EventSystem::FindHandler<SelectionHandler>(hit);
    return object && object->Get<SelectionHandler>()->CanBeSelected() ? object : nullptr;
}

}  // namespace

void PointerInputModule::Describe(Fields& fields) {
    fields.Optional("AngleDragThreshold", AngleDragThreshold).NotNegative();
    fields.Optional("SendsNavigationEvents", SendsNavigationEvents);
    fields.Optional("InputActionsPerSecond", InputActionsPerSecond).Positive();
}

void PointerInputModule::Awake() {
    World::Get<EventSystem>()._module = this;
    // Subscribed once and not at each enabling, so the state is checked at every call.
    World::On(Phase::Pointers).Subscribe(this, [this] {
        if (IsActiveAndEnabled()) Process();
    });
}

void PointerInputModule::OnDisable() {
    for (auto& [pointer, event] : _pointers) {
        // With the hit emptied, `Release` finds nothing to click or drop on, and `ProcessMove`
        // takes every hovered object off the list.
        event.Hit = {};
        Release(event);
        ProcessMove(event);
    }
}

PointerEvent& PointerInputModule::Aim(int pointer, const Ray& ray) {
    PointerEvent& event = _pointers[pointer];
    event.Pointer = pointer;
    event.WorldRay = ray;
    event.ScrollDelta = Vec2(0);
    // A click of an earlier pointer may just have switched the module off.
    event.Hit = IsEnabled() ? EventSystem::Raycast(event) : RaycastResult{};
    return event;
}

void PointerInputModule::ProcessPress(PointerEvent& event, bool pressed, bool released) {
    if (pressed) Press(event);
    if (released) Release(event);
}

void PointerInputModule::Press(PointerEvent& event) {
    // Several buttons may work one pointer, so the last press need not have ended.
    event.ClickTarget = nullptr;
    // Without a click target this sends only the up that is still owed, and the drop and end of a
    // drag that was running.
    Release(event);

    SceneObject* hit = event.Hit.Object;
    EventSystem::SetSelected(FindSelectable(hit));
    event.PressRay = event.WorldRay;
    event.PressHit = event.Hit;
    event.ClickTarget = EventSystem::FindHandler<PointerClickHandler>(hit);
    event.DragTarget = EventSystem::FindHandler<DragHandler>(hit);
    event.PressTarget = EventSystem::FindHandler<PointerDownHandler>(hit);
    // An object that handles clicks but not presses is still remembered as pressed, so that
    // repeated clicks on it are counted.
    if (!event.PressTarget) event.PressTarget = event.ClickTarget;

    const double now = Time::Precise(TimeKind::Real);
    // Each press is measured from the one before: presses of one object at 10.0, 10.2 and 10.4
    // seconds count 1, 2 and 3, and one at 10.8 starts again at 1.
    const bool repeats = event.PressTarget.Get() == event.LastPressed && now - event.PressTime < RepeatedClickSeconds;
    event.ClickCount = repeats ? event.ClickCount + 1 : 1;
    event.PressTime = now;
    event.LastPressed = event.PressTarget;
    EventSystem::Send(event.PressTarget, &PointerDownHandler::OnPointerDown, event);
}

void PointerInputModule::Release(PointerEvent& event) {
    // Taken out first, because a handler may disable the module, which releases again.
    const Ref<SceneObject> pressed = std::exchange(event.PressTarget, nullptr);
    const Ref<SceneObject> clicked = std::exchange(event.ClickTarget, nullptr);
    const Ref<SceneObject> dragged = std::exchange(event.DragTarget, nullptr);
    const bool wasDragging = std::exchange(event.Dragging, false);

    EventSystem::Send(pressed, &PointerUpHandler::OnPointerUp, event);
    // The handler is searched for again from the current hit, so the pointer may slide between the
    // children of one button and still click it. A drag of the pressed object itself can also end
    // in a click, and then no drop is sent.
    if (clicked && clicked == EventSystem::FindHandler<PointerClickHandler>(event.Hit.Object)) {
        Click(*clicked, event);
    } else if (wasDragging) {
        EventSystem::Send(EventSystem::FindHandler<DropHandler>(event.Hit.Object), &DropHandler::OnDrop, event);
    }
    if (wasDragging) EventSystem::Send(dragged, &DragHandler::OnEndDrag, event);
}

void PointerInputModule::Click(SceneObject& target, const PointerEvent& event) {
    if (_lastClicked == &target && _lastClickFrame == Time::Frame()) return;
    // Noted before the send, so a second click on the target that its handler causes in this frame
    // is turned away.
    _lastClicked = &target;
    _lastClickFrame = Time::Frame();
    EventSystem::Send(&target, &PointerClickHandler::OnPointerClick, event);
}

void PointerInputModule::ProcessMove(PointerEvent& event) {
    // The list runs from the root down, so what is left comes off its end and what is entered goes on there.
    while (!event.Hovered.empty()) {
        SceneObject* last = event.Hovered.back();
        if (last && event.Hit.Object && event.Hit.Object->IsUnder(*last)) break;
        // Taken off before the send, because a handler that disables the module runs this loop
        // again and would otherwise get a second exit.
        event.Hovered.pop_back();
        EventSystem::Send(last, &PointerExitHandler::OnPointerExit, event);
    }
    // Moving from root/panel/a to root/panel/b takes off a, stops at panel and enters b alone.
    Enter(event.Hit.Object, event);
}

void PointerInputModule::Enter(SceneObject* object, PointerEvent& event) {
    if (!object || (!event.Hovered.empty() && event.Hovered.back() == object)) return;
    // Climbs until it meets the root or the last object still hovered, then enters on the way
    // back, so parents hear it before their children.
    Enter(object->Parent(), event);
    event.Hovered.emplace_back(object);
    EventSystem::Send(object, &PointerEnterHandler::OnPointerEnter, event);
}

void PointerInputModule::ProcessDrag(PointerEvent& event) {
    if (!event.DragTarget) return;
    if (!event.Dragging) {
        if (!HasPassedDragThreshold(event)) return;
        event.Dragging = true;
        EventSystem::Send(event.DragTarget, &DragHandler::OnBeginDrag, event);
        // When the drag belongs to another object, such as a list around the pressed button, the
        // press ends here: the button gets its up now and no click later.
        if (event.PressTarget.Get() != event.DragTarget) {
            event.ClickTarget = nullptr;
            EventSystem::Send(std::exchange(event.PressTarget, nullptr), &PointerUpHandler::OnPointerUp, event);
        }
    }
    EventSystem::Send(event.DragTarget, &DragHandler::OnDrag, event);
}

bool PointerInputModule::HasPassedDragThreshold(const PointerEvent& event) const {
    const Camera* camera = event.PressHit.Source ? event.PressHit.Source->EventCamera() : nullptr;
    const Vec3 eye = camera ? camera->Position() : event.PressRay.Origin;
    // Over empty space, the point on the ray at the distance of the press stands in for a hit.
    // Seen from 2 units away, a threshold of 1 degree is about 0.035 units sideways.
    const Vec3 aimedAt = event.Hit.Object ? event.Hit.WorldPosition : event.WorldRay.At(event.PressHit.Distance);
    return AngleDragThreshold <= 0 || Angle(event.PressHit.WorldPosition - eye, aimedAt - eye) > AngleDragThreshold;
}

void PointerInputModule::ProcessScroll(PointerEvent& event, Vec2 delta) {
    event.ScrollDelta = delta;
    if (delta == Vec2(0)) return;
    EventSystem::Send(EventSystem::FindHandler<ScrollHandler>(event.Hit.Object), &ScrollHandler::OnScroll, event);
}

bool PointerInputModule::UpdateSelected() {
    SceneObject* selected = EventSystem::Selected();
    // A hidden object keeps the selection but gets no updates.
    auto* handler = selected && selected->IsActive() ? selected->Get<SelectionHandler>() : nullptr;
    return handler && handler->OnUpdateSelected();
}

void PointerInputModule::ProcessNavigation(Vec2 axes, bool submit, bool cancel) {
    if (!SendsNavigationEvents) return;
    const double now = Time::Precise(TimeKind::Real);
    if (glm::length(axes) < MoveDeadZone) {
        // Letting go makes the next move due at once, so quick taps are not held back by the
        // repeat time.
        _nextMoveTime = now;
    } else if (now >= _nextMoveTime) {
        _nextMoveTime = now + 1 / InputActionsPerSecond;
        // The longer axis wins, and a tie goes to y. Axes of (0.5, -0.8) have a length of 0.94,
        // past the dead zone, and give the move (0, -1).
        const Vec2 axis = std::abs(axes.x) > std::abs(axes.y) ? Vec2(1, 0) : Vec2(0, 1);
        EventSystem::Send(EventSystem::Selected(), &SelectionHandler::OnMove, glm::sign(axes) * axis);
        return;
    }
    if (submit) EventSystem::Send(EventSystem::Selected(), &SelectionHandler::OnSubmit);
    if (cancel) EventSystem::Send(EventSystem::Selected(), &SelectionHandler::OnCancel);
}

}  // namespace Engine
