#pragma once

#include <epoxy/glx.h>
#define XR_USE_PLATFORM_XLIB
#define XR_USE_GRAPHICS_API_OPENGL
#define XR_NO_PROTOTYPES
#include <openxr/openxr.h>
#include <openxr/openxr_platform.h>

#include <algorithm>
#include <deque>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "xr_runtime/test_headset.h"

namespace XrRuntime {

// An OpenXR handle is the address of one of these. Each is owned by its parent, and goes with it.

struct Instance;
struct Session;
struct ActionSet;

struct Action {
    ActionSet* Set;
    XrActionType Type;
    std::vector<std::string> Bindings;  ///< Full paths on the Touch controllers.
};

struct ActionSet {
    Instance* Owner;
    bool IsAttached = false;
    std::list<Action> Actions;
};

struct Space {
    Session* Owner;
    Pose Offset;
    XrReferenceSpaceType Reference = XR_REFERENCE_SPACE_TYPE_MAX_ENUM;
    const Action* Source = nullptr;  ///< Set for an action space.
    XrPath Hand = XR_NULL_PATH;
};

struct Swapchain {
    Session* Owner;
    int Width;
    int Height;
    bool IsSrgb;
    std::vector<GLuint> Images;
    uint32_t Next = 0;
    std::deque<uint32_t> Acquired;
    bool IsWaited = false;
    std::optional<uint32_t> Released;
};

struct Session {
    Instance* Owner;
    XrSessionState State = XR_SESSION_STATE_UNKNOWN;
    bool IsExitRequested = false;
    bool HasEndedFrame = false;
    bool IsFrameWaited = false;
    bool IsFrameBegun = false;
    bool HasActionSets = false;
    XrTime DisplayTime = 1'000'000'000;
    std::array<TestController, 2> Synced{{{.IsConnected = false}, {.IsConnected = false}}};
    std::array<XrTime, 2> VibrationEnds{};
    std::list<Space> Spaces;
    std::list<Swapchain> Swapchains;
};

struct Instance {
    std::set<std::string> Extensions;
    std::vector<std::string> Paths;  ///< An XrPath is an index into this, plus one.
    bool WasAskedForGraphicsRequirements = false;
    std::list<ActionSet> ActionSets;
    std::optional<Session> OnlySession;

    std::string_view Text(XrPath path) const {
        return path == XR_NULL_PATH || path > Paths.size() ? std::string_view() : Paths[path - 1];
    }
};

TestHeadset& Device();
bool HasDevice();

/// Records a mistake of the application's and returns `result`.
XrResult Refuse(XrResult result, std::string reason);

/// Pulling the cable loses the session for good, even if it is put back at once.
inline bool IsLost(const Session& session) {
    return !Device().Hardware.IsPluggedIn || session.State == XR_SESSION_STATE_LOSS_PENDING;
}

inline TestController& Controller(int hand) {
    return hand == 0 ? Device().Left : Device().Right;
}

/// 0 for a path under the left hand, 1 for any other.
inline int HandOf(std::string_view path) {
    return path.starts_with("/user/hand/left") ? 0 : 1;
}

/// The binding through which an action is read for one hand, or for either with a null path. Empty if it has none.
std::string_view FindBinding(const Action& action, XrPath hand);

bool IsUnit(const XrQuaternionf& rotation);

/// Reads back a rectangle of the image that was last released.
EyeImage ReadImage(const Swapchain& swapchain, const XrRect2Di& rectangle);

template <class T, class Handle>
T& As(Handle handle) {
    return *reinterpret_cast<T*>(handle);
}

template <class T, class Handle>
XrResult HandOut(T& object, Handle* handle) {
    *handle = reinterpret_cast<Handle>(&object);
    return XR_SUCCESS;
}

template <class T>
XrResult Erase(std::list<T>& list, const T& item) {
    list.remove_if([&](const T& other) { return &other == &item; });
    return XR_SUCCESS;
}

/// OpenXR's two-call idiom. `fill` is given each index.
template <class Fill>
XrResult Enumerate(size_t size, uint32_t capacity, uint32_t* count, Fill fill) {
    *count = static_cast<uint32_t>(size);
    if (capacity == 0) return XR_SUCCESS;
    if (capacity < size) return XR_ERROR_SIZE_INSUFFICIENT;
    for (size_t i = 0; i < size; ++i) fill(i);
    return XR_SUCCESS;
}

template <class T>
XrResult EnumerateValues(const std::vector<T>& values, uint32_t capacity, uint32_t* count, T* output) {
    return Enumerate(values.size(), capacity, count, [&](size_t i) { output[i] = values[i]; });
}

template <size_t Size>
void CopyText(char (&target)[Size], std::string_view text) {
    target[text.copy(target, Size - 1)] = '\0';
}

using FunctionTable = std::map<std::string_view, PFN_xrVoidFunction>;

/// A table entry for the function `name`, which must have the signature of OpenXR's `xr##name`.
#define XR_FUNCTION(name) \
    { "xr" #name, reinterpret_cast<PFN_xrVoidFunction>(static_cast<PFN_xr##name>(name)) }

FunctionTable InstanceFunctions();
FunctionTable SessionFunctions();
FunctionTable SpaceFunctions();
FunctionTable SwapchainFunctions();
FunctionTable FrameFunctions();
FunctionTable ActionFunctions();
FunctionTable InputFunctions();
FunctionTable DisplayFunctions();

}  // namespace XrRuntime
