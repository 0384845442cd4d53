/*
 * Serves the calls for the display's refresh rate and for foveation, keeping the chosen values on
 * the shared test device. A foveation profile is first created as a stored object and takes effect
 * only when UpdateSwapchainFB copies its level to the device, so destroying it later does not undo
 * the setting.
 */
#include "xr_runtime/runtime/objects.h"

namespace XrRuntime {
namespace {

const std::vector<float> RefreshRates{72, 90, 120};

// A list, since a profile's handle is its element's address and must survive later insertions.
std::list<XrFoveationLevelProfileCreateInfoFB> profiles;

XrResult EnumerateDisplayRefreshRatesFB(XrSession session, uint32_t capacity, uint32_t* count, float* rates) {
    return EnumerateValues(RefreshRates, capacity, count, rates);
}

XrResult GetDisplayRefreshRateFB(XrSession session, float* rate) {
    *rate = Device().RefreshRate;
    return XR_SUCCESS;
}

XrResult RequestDisplayRefreshRateFB(XrSession session, float rate) {
    // Exact comparison works because 72, 90 and 120 have exact float values. A refused rate leaves
    // the current one alone.
    if (!std::ranges::count(RefreshRates, rate)) return XR_ERROR_DISPLAY_REFRESH_RATE_UNSUPPORTED_FB;
    Device().RefreshRate = rate;
    return XR_SUCCESS;
}

XrResult CreateFoveationProfileFB(XrSession session, const XrFoveationProfileCreateInfoFB* info,
                                  XrFoveationProfileFB* profile) {
    // With nothing chained, the profile is filled with zeros, which means no foveation.
    const auto* level = static_cast<const XrFoveationLevelProfileCreateInfoFB*>(info->next);
    return HandOut(profiles.emplace_back(level ? *level : XrFoveationLevelProfileCreateInfoFB{}), profile);
}

XrResult DestroyFoveationProfileFB(XrFoveationProfileFB profile) {
    return Erase(profiles, As<XrFoveationLevelProfileCreateInfoFB>(profile));
}

XrResult UpdateSwapchainFB(XrSwapchain swapchain, const XrSwapchainStateBaseHeaderFB* state) {
    // The type must be known before the cast below, since the header is only the common start of
    // several structures.
    if (state->type != XR_TYPE_SWAPCHAIN_STATE_FOVEATION_FB) {
        return Refuse(XR_ERROR_VALIDATION_FAILURE, "An unknown kind of swapchain state");
    }
    const auto& foveation = *reinterpret_cast<const XrSwapchainStateFoveationFB*>(state);
    const auto& profile = As<XrFoveationLevelProfileCreateInfoFB>(foveation.profile);
    Device().FoveationLevel = profile.level;
    Device().IsFoveationDynamic = profile.dynamic == XR_FOVEATION_DYNAMIC_LEVEL_ENABLED_FB;
    return XR_SUCCESS;
}

}  // namespace

FunctionTable DisplayFunctions() {
    return {XR_FUNCTION(EnumerateDisplayRefreshRatesFB), XR_FUNCTION(GetDisplayRefreshRateFB),
            XR_FUNCTION(RequestDisplayRefreshRateFB),    XR_FUNCTION(CreateFoveationProfileFB),
            XR_FUNCTION(DestroyFoveationProfileFB),      XR_FUNCTION(UpdateSwapchainFB)};
}

}  // namespace XrRuntime
