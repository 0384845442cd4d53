/*
 * Feeds one pointer ray from the controller object into the canvas events, with buttons taken from
 * the flat screen's input or from the Touch controllers. Setup chooses the source once the VR
 * check is done. Each frame then aims first and handles press, move, drag and scroll on that same
 * event.
 */
#include "player/menu_pointer_module.h"

#include "core/context/qv_project_context.h"
#include "engine/assets/fields.h"
#include "player/input/qv_non_vr_input.h"

namespace Quorvil {
namespace {

constexpr float StickScrollSpeed = 20;
/// Scroll speeds are steps in a frame of this rate.
constexpr float ScrollStepsPerSecond = 72;

// Takes GetDown or GetUp as its argument, so one function serves both edges of a click.
bool EitherTrigger(bool (*edge)(OVRInput::Button, OVRInput::Controller)) {
    return edge(OVRInput::Button::PrimaryIndexTrigger, OVRInput::Controller::Active) ||
           edge(OVRInput::Button::SecondaryIndexTrigger, OVRInput::Controller::Active);
}

}  // namespace

REGISTER_TYPE(MenuPointerModule);

void MenuPointerModule::Describe(Fields& fields) {
    PointerInputModule::Describe(fields);
    fields.Optional("Controller", Controller);
    fields.Optional("RightStickDeadZone", rightStickDeadZone).Range(0, 1);
}

void MenuPointerModule::Setup(IInput& input) {
    // The cast is to a reference, so any other input class throws std::bad_cast here instead of
    // leaving a null behind.
    if (QVProjectContext::IsNonVREnabled()) _nonVRInput = &dynamic_cast<QVNonVRInput&>(input);
}

void MenuPointerModule::Start() {
    QVProjectContext::WhenVRChecked(this, [this] { Setup(*QVProjectContext::Resolve<IInput>()); });
}

void MenuPointerModule::OnDisable() {
    PointerInputModule::OnDisable();
    // Drops the last hit so that PointedAt does not report a target while the module is off.
    _pointedAt = {};
}

void MenuPointerModule::Process() {
    if (!Controller || !Controller->IsActive()) return;
    // Until Setup has run, a missing flat input would be taken for a headset below.
    if (QVProjectContext::IsNonVREnabled() && !_nonVRInput) return;

    UpdateSelected();
    PointerEvent& event = Aim(0, Controller->ForwardRay());
    _pointedAt = event.Hit;
    if (_nonVRInput) {
        ProcessPress(event, _nonVRInput->NonVRDown(), _nonVRInput->NonVRUp());
    } else {
        ProcessPress(event, EitherTrigger(OVRInput::GetDown), EitherTrigger(OVRInput::GetUp));
    }
    ProcessMove(event);
    if (_nonVRInput ? _nonVRInput->NonVRHeld() : OVRInput::Get(OVRInput::Button::Any)) ProcessDrag(event);
    // A frame of 1/72 second scrolls one full step and one of 1/36 second scrolls two, so speed
    // does not depend on frame rate.
    ProcessScroll(event, ScrollDelta() * (Time::RealDelta() * ScrollStepsPerSecond));
}

Vec2 MenuPointerModule::ScrollDelta() const {
    if (_nonVRInput) return Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical"));

    const Vec2 sticks =
        OVRInput::Get(OVRInput::Axis2D::PrimaryThumbstick) + OVRInput::Get(OVRInput::Axis2D::SecondaryThumbstick);
    // The dead zone applies to the sum of both sticks: 0.2 on each makes 0.4, which passes the
    // default 0.35. Opposite tilts cancel out.
    const auto live = [this](float tilt) { return std::abs(tilt) < rightStickDeadZone ? 0 : tilt; };
    return -Vec2(live(sticks.x), live(sticks.y)) * StickScrollSpeed;
}

}  // namespace Quorvil
