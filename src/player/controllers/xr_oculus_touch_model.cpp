/*
 * Makes a controller model mimic the real one. `Start` records how the movable parts rest, and
 * `Update` then reads the controls of the hand in `Source` and poses and colours the parts.
 * Positions and angles are worked out from the rest pose, not from the last frame, so nothing
 * drifts while a control is held. The stick alone has no recorded rest and is posed from no
 * rotation.
 */
#include "player/controllers/xr_oculus_touch_model.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh_renderer.h"

namespace Quorvil {
namespace {

/// A stick leans as a lever of this length would, in units of its full travel.
constexpr float StickLever = 2.5f;
constexpr float TriggerGlowPoint = 0.5f;
constexpr float GripGlowPoint = 0.1f;

}  // namespace

REGISTER_TYPE(XROculusTouchModel);

void XROculusTouchModel::Describe(Fields& fields) {
    fields.Optional("LineOrigin", LineOrigin);
    fields.Required("Source", Source);
    fields.Required("Stick", _stick);
    fields.Required("Trigger", _trigger.Renderer);
    fields.Required("Grip", _grip.Renderer);
    fields.Required("A", _a.Renderer);
    fields.Required("B", _b.Renderer);
    fields.Optional("MaxTriggerAngle", _maxTriggerAngle);
    fields.Optional("MaxGripAngle", _maxGripAngle);
    fields.Optional("GripRotationAxis", _gripRotationAxis);
    fields.Optional("MaxButtonDepth", _maxButtonDepth);
    fields.Optional("NormalColor", _normalColor);
    fields.Optional("TouchColor", _touchColor);
    fields.Optional("PressColor", _pressColor);
}

void XROculusTouchModel::Start() {
    for (Part* part : {&_trigger, &_grip, &_a, &_b}) part->RememberRest();
}

void XROculusTouchModel::Update() {
    ShowStick();
    ShowButton(_a, OVRInput::Button::Two, OVRInput::Touch::Two);
    ShowButton(_b, OVRInput::Button::One, OVRInput::Touch::One);
    ShowTrigger();
    ShowGrip();
}

void XROculusTouchModel::ShowStick() const {
    // Each axis leans by itself: full travel gives atan(1 / 2.5), about 21.8 degrees, and half
    // travel about 11.3.
    const Vec2 lean = glm::degrees(glm::atan(OVRInput::Get(OVRInput::Axis2D::PrimaryThumbstick, Source) / StickLever));
    _stick->SetLocalRotation(AngleAxis(-lean.x, Vectors::Forward) * AngleAxis(lean.y, Vectors::Right));
}

void XROculusTouchModel::ShowButton(const Part& part, OVRInput::Button button, OVRInput::Touch touch) const {
    const bool isPressed = OVRInput::Get(button, Source);
    // A press outranks a touch, since a finger that presses usually touches as well.
    part.Glow(isPressed ? _pressColor : OVRInput::Get(touch, Source) ? _touchColor : _normalColor);
    // Sinks by the full depth at once, as the button is either pressed or not.
    part.Renderer->Object().SetLocalPosition(part.RestPosition - Vectors::Up * (isPressed ? _maxButtonDepth : 0));
}

void XROculusTouchModel::ShowTrigger() const {
    const float pull = OVRInput::Get(OVRInput::Axis1D::PrimaryIndexTrigger, Source);
    // At exactly half way the colour stays as it was.
    if (pull != TriggerGlowPoint) _trigger.Glow(pull > TriggerGlowPoint ? _touchColor : _normalColor);
    // The angle follows the pull: 0.5 turns the trigger by half of `_maxTriggerAngle`.
    _trigger.Turn(Vectors::Right * _maxTriggerAngle * pull);
}

void XROculusTouchModel::ShowGrip() const {
    const float squeeze = OVRInput::Get(OVRInput::Axis1D::PrimaryHandTrigger, Source);
    // The setting's value is the index, so the order here must match its enum, and the value must
    // lie between 0 and 2. The second axis is reversed.
    const Vec3 axes[] = {Vectors::Right, -Vectors::Up, Vectors::Forward};
    // The glow starts at a light squeeze, above 0.1, while the turn grows over the whole range.
    _grip.Glow(squeeze > GripGlowPoint ? _pressColor : _normalColor);
    _grip.Turn(axes[static_cast<int>(_gripRotationAxis)] * _maxGripAngle * squeeze);
}

void XROculusTouchModel::Part::RememberRest() {
    RestPosition = Renderer->Object().LocalPosition();
    RestAngles = Renderer->Object().LocalEulerAngles();
}

void XROculusTouchModel::Part::Glow(Color color) const {
    Renderer->Block().SetColor(Properties::EmissionColor, color);
}

void XROculusTouchModel::Part::Turn(Vec3 angles) const {
    // The angles are added to the rest angles one by one before the rotation is built, so a pull
    // of 0 restores the rest pose.
    Renderer->Object().SetLocalRotation(Euler(RestAngles + angles));
}

}  // namespace Quorvil
