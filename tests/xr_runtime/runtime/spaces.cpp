/*
 * Creates spaces and tells where they and the eyes are. InPlayArea brings a space of whatever kind
 * into one common frame, the play area in the engine's axes, and LocateSpace and LocateViews then
 * express one pose relative to another. FromXr and ToXr convert at the border, so the arithmetic
 * between them knows only the engine's axes. Poses are given out for the session's current
 * DisplayTime alone, and an unknown pose is a success with its flags at zero.
 */
#include "xr_runtime/runtime/objects.h"

namespace XrRuntime {
namespace {

// Lengths from 0.99 to 1.01 pass.
constexpr float UnitTolerance = 0.01f;
constexpr XrSpaceLocationFlags FullyTracked =
    XR_SPACE_LOCATION_ORIENTATION_VALID_BIT | XR_SPACE_LOCATION_POSITION_VALID_BIT |
    XR_SPACE_LOCATION_ORIENTATION_TRACKED_BIT | XR_SPACE_LOCATION_POSITION_TRACKED_BIT;

/// Radians. Wider towards the temple and the floor, like real lenses.
constexpr XrFovf FieldsOfView[] = {{-0.91f, 0.77f, 0.82f, -0.89f}, {-0.77f, 0.91f, 0.82f, -0.89f}};

/// What an application gets if it reads a pose whose flags say that there is none.
constexpr XrPosef Rubbish{{0, 0, 0, 0}, {1e6f, 1e6f, 1e6f}};

/// The palm is behind and below the tip, and the handle leans forward.
const Pose GripFromAim{{0, -0.03f, -0.09f}, glm::angleAxis(glm::radians(-60.0f), glm::vec3(1, 0, 0))};

// Takes the child from its parent's frame to the one the parent is given in. A parent at (0, 1.65,
// 0), turned 90 degrees about +Y, puts a child at (0, 0, 1) at (1, 1.65, 0).
Pose operator*(const Pose& parent, const Pose& child) {
    return {parent.Position + parent.Rotation * child.Position, parent.Rotation * child.Rotation};
}

// The pose that undoes this one: Inverse(a) * b is b as seen from a.
Pose Inverse(const Pose& pose) {
    const glm::quat back = glm::inverse(pose.Rotation);
    return {back * -pose.Position, back};
}

// OpenXR looks along -Z and the engine along +Z, so Z is mirrored; for a rotation that flips the
// signs of x and y. Normalizing keeps the result at unit length although IsUnit lets slightly
// longer or shorter offsets in.
XrPosef ToXr(const Pose& pose) {
    const glm::quat q = glm::normalize(pose.Rotation);
    return {{-q.x, -q.y, q.z, q.w}, {pose.Position.x, pose.Position.y, -pose.Position.z}};
}

// The same mirroring backwards. Mind the order: XrPosef has the rotation first and x first within
// it, while Pose has the position first and its quaternion starts with w.
Pose FromXr(const XrPosef& pose) {
    const auto& [q, p] = pose;
    return {{p.x, p.y, -p.z}, {q.w, -q.x, -q.y, q.z}};
}

// Serves both the enumeration and the check in CreateReferenceSpace, so the two agree.
std::vector<XrReferenceSpaceType> OfferedSpaces() {
    std::vector spaces{XR_REFERENCE_SPACE_TYPE_VIEW, XR_REFERENCE_SPACE_TYPE_LOCAL};
    if (Device().Hardware.HasFloorSpace) spaces.push_back(XR_REFERENCE_SPACE_TYPE_STAGE);
    return spaces;
}

std::optional<Pose> HandPose(const Space& space) {
    const std::string_view binding = FindBinding(*space.Source, space.Hand);
    if (binding.empty()) return {};
    // Hands come from the session's Synced controllers, whereas InPlayArea reads the head straight
    // from the device.
    const TestController& controller = space.Owner->Synced[HandOf(binding)];
    if (!controller.IsConnected || !controller.IsTracked) return {};
    // An unturned aim at (0.2, 1.3, 0.35) gives a grip at (0.2, 1.27, 0.26). Turning the aim
    // swings the grip around it.
    return binding.ends_with("/grip/pose") ? controller.Aim * GripFromAim : controller.Aim;
}

std::optional<Pose> InPlayArea(const Space& space) {
    std::optional<Pose> origin;
    // A source marks an action space, for which CreateActionSpace sets no Reference, so it has to
    // be tested first.
    if (space.Source) {
        origin = HandPose(space);
    } else if (space.Reference == XR_REFERENCE_SPACE_TYPE_STAGE) {
        origin = Pose{};
    } else if (space.Reference == XR_REFERENCE_SPACE_TYPE_LOCAL) {
        origin = Pose{{0, TestHeadset::StandingEyeHeight, 0}};
    } else if (Device().IsHeadTracked) {
        // What remains is the view space, since CreateReferenceSpace admits no type beyond those
        // in OfferedSpaces.
        origin = Device().Head;
    }
    // The offset is on the right because it is given in the axes of the space's own origin.
    return origin ? std::optional(*origin * space.Offset) : std::nullopt;
}

/// Stricter than the standard: a pose for any other moment would lag or run ahead of the picture.
XrResult CheckTime(const Session& session, XrTime time) {
    // Loss is tested first, so a late call on a lost session is not recorded as a mistake.
    if (IsLost(session)) return XR_ERROR_SESSION_LOST;
    if (time != session.DisplayTime) return Refuse(XR_ERROR_TIME_INVALID, "A pose not at the predicted display time");
    return XR_SUCCESS;
}

XrResult AddSpace(Space space, const XrPosef& offset, XrSpace* handle) {
    if (!IsUnit(offset.orientation)) return Refuse(XR_ERROR_POSE_INVALID, "A space's quaternion is not of unit length");
    space.Offset = FromXr(offset);
    // The handle must refer to the stored element; the parameter is gone on return.
    return HandOut(space.Owner->Spaces.emplace_back(space), handle);
}

XrResult EnumerateReferenceSpaces(XrSession session, uint32_t capacity, uint32_t* count, XrReferenceSpaceType* types) {
    return EnumerateValues(OfferedSpaces(), capacity, count, types);
}

XrResult CreateReferenceSpace(XrSession session, const XrReferenceSpaceCreateInfo* info, XrSpace* space) {
    if (!std::ranges::count(OfferedSpaces(), info->referenceSpaceType)) {
        return Refuse(XR_ERROR_REFERENCE_SPACE_UNSUPPORTED, "A reference space that was not offered");
    }
    return AddSpace({.Owner = &As<Session>(session), .Reference = info->referenceSpaceType}, info->poseInReferenceSpace,
                    space);
}

XrResult CreateActionSpace(XrSession session, const XrActionSpaceCreateInfo* info, XrSpace* space) {
    const auto& action = As<Action>(info->action);
    if (action.Type != XR_ACTION_TYPE_POSE_INPUT) return Refuse(XR_ERROR_ACTION_TYPE_MISMATCH, "A space of no pose");
    return AddSpace({.Owner = &As<Session>(session), .Source = &action, .Hand = info->subactionPath},
                    info->poseInActionSpace, space);
}

XrResult DestroySpace(XrSpace handle) {
    auto& space = As<Space>(handle);
    return Erase(space.Owner->Spaces, space);
}

XrResult LocateSpace(XrSpace space, XrSpace baseSpace, XrTime time, XrSpaceLocation* location) {
    if (const XrResult result = CheckTime(*As<Space>(space).Owner, time); XR_FAILED(result)) return result;
    const auto pose = InPlayArea(As<Space>(space));
    const auto base = InPlayArea(As<Space>(baseSpace));
    location->locationFlags = pose && base ? FullyTracked : 0;
    // With the head at (0, 1.7, 0.2), the view space seen from the local one is (0, 0.05, 0.2) in
    // the engine's axes and (0, 0.05, -0.2) for the application.
    location->pose = pose && base ? ToXr(Inverse(*base) * *pose) : Rubbish;
    return XR_SUCCESS;
}

XrResult LocateViews(XrSession session, const XrViewLocateInfo* info, XrViewState* state, uint32_t capacity,
                     uint32_t* count, XrView* views) {
    if (const XrResult result = CheckTime(As<Session>(session), info->displayTime); XR_FAILED(result)) return result;
    const auto base = InPlayArea(As<Space>(info->space));
    // The base can be known without the head, as the stage is, so both are asked for.
    const bool isKnown = base && Device().IsHeadTracked;
    state->viewStateFlags = isKnown ? FullyTracked : 0;
    return Enumerate(2, capacity, count, [&](size_t eye) {
        // Half of 0.064 to either side, eye 0 on the left. Multiplied after the head, the offset
        // turns and tilts with it.
        const Pose fromHead{{(eye == 0 ? -0.5f : 0.5f) * TestHeadset::EyeDistance, 0, 0}};
        views[eye].pose = isKnown ? ToXr(Inverse(*base) * Device().Head * fromHead) : Rubbish;
        views[eye].fov = FieldsOfView[eye];
    });
}

}  // namespace

// A quaternion of zeros fails, being a whole 1 away from unit length.
bool IsUnit(const XrQuaternionf& rotation) {
    return std::abs(glm::length(glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w)) - 1) <= UnitTolerance;
}

FunctionTable SpaceFunctions() {
    return {XR_FUNCTION(EnumerateReferenceSpaces),
            XR_FUNCTION(CreateReferenceSpace),
            XR_FUNCTION(CreateActionSpace),
            XR_FUNCTION(DestroySpace),
            XR_FUNCTION(LocateSpace),
            XR_FUNCTION(LocateViews)};
}

}  // namespace XrRuntime
