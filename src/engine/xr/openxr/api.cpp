/*
 * Turns the runtime's result codes into exceptions and its located spaces into the engine's poses,
 * so that callers need not look at error codes or validity flags.
 */
#include "engine/xr/openxr/api.h"

#include <fmt/format.h>
#include <openxr/openxr_reflection.h>

namespace Engine::OpenXr {
namespace {

/// Unlike xrResultToString, this needs no instance.
std::string NameOf(XrResult result) {
#define RESULT_NAME(name, value) \
    case name: return #name;
    switch (result) { XR_LIST_ENUM_XrResult(RESULT_NAME) }
#undef RESULT_NAME
    // Reached by a code that the headers do not list, such as one from a newer runtime.
    return fmt::format("error {}", static_cast<int>(result));
}

}  // namespace

void Check(XrResult result, const char* doing) {
    // Only negative codes count as failures. Qualified successes such as XR_TIMEOUT_EXPIRED pass,
    // and the caller must look for them.
    if (XR_FAILED(result)) throw Failure(fmt::format("Could not {} ({})", doing, NameOf(result)));
}

void Locate(XrSpace space, XrSpace floor, XrTime time, TrackedPose& pose) {
    XrSpaceLocation location{XR_TYPE_SPACE_LOCATION};
    Check(xrLocateSpace(space, floor, time, &location), "read a pose");
    if (location.locationFlags & XR_SPACE_LOCATION_ORIENTATION_VALID_BIT) {
        pose.Rotation = FromXr(location.pose.orientation);
        pose.IsKnown = true;
    }
    // A part without its valid bit keeps its earlier value.
    if (location.locationFlags & XR_SPACE_LOCATION_POSITION_VALID_BIT) pose.Position = FromXr(location.pose.position);
}

}  // namespace Engine::OpenXr
