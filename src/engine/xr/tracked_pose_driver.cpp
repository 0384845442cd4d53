/*
 * Moves its object to the head's, a hand's or a grip's pose on each XR update between being
 * enabled and being disabled.
 */
#include "engine/xr/tracked_pose_driver.h"

#include "engine/assets/fields.h"
#include "engine/xr/xr.h"

namespace Engine {

REGISTER_TYPE(TrackedPoseDriver);

void TrackedPoseDriver::Describe(Fields& fields) {
    fields.Required("Source", Source);
}

void TrackedPoseDriver::OnEnable() {
    XR::Updated().Subscribe(this, &TrackedPoseDriver::Follow);
    // The signal may not come again until the next frame, so the current state is applied now.
    Follow();
}

void TrackedPoseDriver::OnDisable() {
    XR::Updated().Unsubscribe(this);
}

void TrackedPoseDriver::Follow() {
    const HeadsetState& state = XR::State();
    const ControllerState& hand = state.Controller(IsLeftHand() ? XRNode::LeftHand : XRNode::RightHand);
    const bool isGrip = Source == Pose::LeftGrip || Source == Pose::RightGrip;
    const TrackedPose& pose = Source == Pose::Head ? state.Head : isGrip ? hand.Grip : hand.Aim;
    // An unknown pose changes neither position nor rotation, so the last known one stays.
    if (!pose.IsKnown) return;

    Object().SetLocalPosition(pose.Position);
    Object().SetLocalRotation(pose.Rotation);
}

}  // namespace Engine
