/*
 * Copies one tracked pose from the headset state onto its object whenever XR signals an update,
 * for as long as the component is enabled.
 */
#include "engine/xr/pose_tracker.h"

#include "engine/assets/fields.h"
#include "engine/xr/xr.h"

namespace Engine {

REGISTER_TYPE(PoseTracker);

void PoseTracker::Describe(Fields& fields) {
    fields.Required("Source", Source);
}

void PoseTracker::OnEnable() {
    XR::Updated().Subscribe(this, &PoseTracker::Follow);
    // Takes the present pose at once instead of waiting for the next update.
    Follow();
}

void PoseTracker::OnDisable() {
    XR::Updated().Unsubscribe(this);
}

void PoseTracker::Follow() {
    const HeadsetState& state = XR::State();
    // For the head this picks the right hand, whose poses then go unused.
    const ControllerState& hand = state.Controller(IsLeftHand() ? HandSide::LeftHand : HandSide::RightHand);
    const bool isGrip = Source == Pose::LeftGrip || Source == Pose::RightGrip;
    const TrackedPose& pose = Source == Pose::Head ? state.Head : isGrip ? hand.Grip : hand.Aim;
    if (!pose.IsKnown) return;

    Object().SetLocalPosition(pose.Position);
    Object().SetLocalRotation(pose.Rotation);
}

}  // namespace Engine
