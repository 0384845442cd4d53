#pragma once

#include <openxr/openxr.h>

#include <stdexcept>
#include <vector>

#include "engine/xr/headset_state.h"

namespace Engine::OpenXr {

/// A call that the runtime turned down. None gets past the `Headset` interface.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws a `Failure` for an error. `doing` completes "Could not ...".
void Check(XrResult result, const char* doing);

/// Owns a handle, which a creating call writes through `Out`.
template <class Handle, XrResult (*Destroy)(Handle)>
class Owned {
public:
    Owned() = default;
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() {
        if (_handle != XR_NULL_HANDLE) Destroy(_handle);
    }

    operator Handle() const { return _handle; }
    Handle* Out() { return &_handle; }

private:
    Handle _handle = XR_NULL_HANDLE;
};

using OwnedSpace = Owned<XrSpace, xrDestroySpace>;

/// OpenXR's two-call idiom: `function(arguments..., capacity, count, items)`. The items start as copies of `blank`.
template <class Item, class Function, class... Arguments>
std::vector<Item> List(const char* doing, Item blank, Function function, Arguments... arguments) {
    uint32_t count = 0;
    Check(function(arguments..., 0, &count, nullptr), doing);
    std::vector<Item> items(count, blank);
    Check(function(arguments..., count, &count, items.data()), doing);
    items.resize(count);
    return items;
}

inline constexpr XrPosef IdentityPose{{0, 0, 0, 1}, {0, 0, 0}};
inline constexpr XrViewConfigurationType Stereo = XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO;
inline constexpr int EyeCount = 2;
inline constexpr double NanosecondsPerSecond = 1e9;

// OpenXR is right-handed and looks along -Z.
inline Vec3 FromXr(const XrVector3f& position) {
    return {position.x, position.y, -position.z};
}
inline XrVector3f ToXr(Vec3 position) {
    return {position.x, position.y, -position.z};
}
inline Quat FromXr(const XrQuaternionf& rotation) {
    return glm::normalize(Quat(rotation.w, -rotation.x, -rotation.y, rotation.z));
}

/// Updates those parts of `pose` that the runtime knows.
void Locate(XrSpace space, XrSpace floor, XrTime time, TrackedPose& pose);

}  // namespace Engine::OpenXr
