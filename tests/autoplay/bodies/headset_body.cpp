/*
 * Moves the test headset's head and hands as a wearer would, and turns controls into triggers and
 * buttons. Poses are kept in the space of the play area, so points from the world are converted on
 * the way in and aims on the way out. Which hand holds the pointer depends on the current scene
 * and is looked up at each use.
 */
#include "autoplay/bodies/headset_body.h"

#include "core/context/qv_scene_context.h"

namespace Quorvil::Autoplay {
namespace {

/// Where the right hand is held, from the eyes.
const Vec3 HandOffset{0.17f, -0.27f, 0.38f};

SceneObject& PlayArea() {
    return *Body::Head().Parent();
}

}  // namespace

// The left hand points only while a scene context exists; the gun is always in the right.
XrRuntime::TestController& HeadsetBody::ControllerOf(Tool tool) const {
    return tool == Tool::Pointer && QVSceneContext::Current ? _headset.Left : _headset.Right;
}

Ray HeadsetBody::AimOf(Tool tool) const {
    const XrRuntime::Pose& aim = ControllerOf(tool).Aim;
    return {PlayArea().TransformPoint(aim.Position), PlayArea().Rotation() * aim.Rotation * Vectors::Forward};
}

void HeadsetBody::TurnTowards(Tool tool, Vec3 point) {
    const Vec3 target = PlayArea().InverseTransformPoint(point);
    const auto turn = [](XrRuntime::Pose& pose, Vec3 direction) {
        const Quat wanted = LookRotation(direction);
        pose.Rotation = RotateTowards(pose.Rotation, wanted, TurnStep(Angle(pose.Rotation, wanted)));
    };

    // The head turns first, because the hands are placed from its new rotation.
    turn(_headset.Head, target - _headset.Head.Position);
    const Vec3 facing = ToEulerAngles(_headset.Head.Rotation);
    // The shoulders follow half of the pitch. DeltaAngle makes it signed first: 330 becomes -30
    // and halves to -15, where plain halving would give 165.
    const Quat shoulders = Euler(DeltaAngle(0, facing.x) / 2, facing.y, 0);
    _headset.Right.Aim.Position = _headset.Head.Position + shoulders * HandOffset;
    // The right hand's offset, mirrored in x.
    _headset.Left.Aim.Position = _headset.Head.Position + shoulders * (HandOffset * Vec3(-1, 1, 1));

    XrRuntime::TestController& aiming = ControllerOf(tool);
    XrRuntime::TestController& resting = &aiming == &_headset.Left ? _headset.Right : _headset.Left;
    turn(aiming.Aim, target - aiming.Aim.Position);
    // The idle hand points ahead and about 27 degrees down, at the same limited speed.
    turn(resting.Aim, shoulders * Vec3(0, -0.5f, 1));
}

void HeadsetBody::Hold(Control control, bool held) {
    switch (control) {
        case Control::Select:
            // Remembered on the press, so the release below reaches the same trigger.
            if (held) _selecting = &ControllerOf(Tool::Pointer);
            _selecting->Trigger = held;
            break;
        case Control::Fire: _headset.Right.Trigger = held; break;
        case Control::SuperweaponA: _headset.Right.LowerButton = held; break;
        case Control::SuperweaponB: _headset.Right.UpperButton = held; break;
        case Control::Teleport: _headset.Left.Grip = held; break;
        case Control::Pause: _headset.Left.MenuButton = held; break;
    }
}

}  // namespace Quorvil::Autoplay
