/*
 * Adjusts how sharply the edges of the eye images are drawn and how fast the display refreshes,
 * through functions of optional extensions. The constructor loads the functions of those
 * extensions that the connection enabled and leaves the other pointers null. Each method tests its
 * pointer first, so callers may use all of them on any headset and get an empty, zero or false
 * answer where there is no support.
 */
#include "engine/xr/openxr/display_tuning.h"

namespace Engine::OpenXr {
namespace {

XrFoveationLevelFB ToXr(FoveationLevel level) {
    switch (level) {
        case FoveationLevel::Off: return XR_FOVEATION_LEVEL_NONE_FB;
        case FoveationLevel::Low: return XR_FOVEATION_LEVEL_LOW_FB;
        case FoveationLevel::Medium: return XR_FOVEATION_LEVEL_MEDIUM_FB;
        default: return XR_FOVEATION_LEVEL_HIGH_FB;
    }
}

}  // namespace

DisplayTuning::DisplayTuning(const Connection& connection, XrSession session, std::span<const EyeSwapchain> eyes)
    : _session(session), _eyes(eyes) {
    const auto load = [&]<class Pointer>(Pointer& target, const char* name) {
        target = connection.Function<Pointer>(name);
    };
    // A lookup throws for a function that the runtime does not know, so it is tried only for an
    // enabled extension.
    if (connection.HasFoveation()) {
        load(_createProfile, "xrCreateFoveationProfileFB");
        load(_destroyProfile, "xrDestroyFoveationProfileFB");
        load(_updateSwapchain, "xrUpdateSwapchainFB");
    }
    if (connection.HasRefreshRates()) {
        load(_listRates, "xrEnumerateDisplayRefreshRatesFB");
        load(_getRate, "xrGetDisplayRefreshRateFB");
        load(_requestRate, "xrRequestDisplayRefreshRateFB");
    }
}

void DisplayTuning::SetFoveation(FoveationLevel level, bool dynamic) {
    // The optional starts out empty, so the first request goes through even when it is for Off.
    // Later repeats stop here.
    if (!_createProfile || _foveation == std::pair(level, dynamic)) return;
    // Stored before the runtime answers, so a refused setting is not tried again on every call,
    // only after a different one.
    _foveation = {level, dynamic};

    XrFoveationLevelProfileCreateInfoFB levelInfo{
        .type = XR_TYPE_FOVEATION_LEVEL_PROFILE_CREATE_INFO_FB,
        .level = ToXr(level),
        .dynamic = dynamic ? XR_FOVEATION_DYNAMIC_LEVEL_ENABLED_FB : XR_FOVEATION_DYNAMIC_DISABLED_FB,
    };
    // The level travels in the chain of the profile's creation info, so it must live until the
    // call below.
    const XrFoveationProfileCreateInfoFB info{XR_TYPE_FOVEATION_PROFILE_CREATE_INFO_FB, &levelInfo};
    XrSwapchainStateFoveationFB state{XR_TYPE_SWAPCHAIN_STATE_FOVEATION_FB};
    if (XR_FAILED(_createProfile(_session, &info, &state.profile))) return;

    for (const EyeSwapchain& eye : _eyes) {
        _updateSwapchain(eye.Handle(), reinterpret_cast<const XrSwapchainStateBaseHeaderFB*>(&state));
    }
    // One profile serves all the swapchains and is destroyed once they have been updated.
    _destroyProfile(state.profile);
}

std::vector<float> DisplayTuning::RefreshRates() const {
    try {
        // The blank 0.0f also makes this a list of floats.
        return _listRates ? List("list the refresh rates", 0.0f, _listRates, _session) : std::vector<float>();
    } catch (const Failure&) {
        return {};
    }
}

float DisplayTuning::RefreshRate() const {
    float hertz = 0;
    // Zero means that the rate is unknown.
    return _getRate && XR_SUCCEEDED(_getRate(_session, &hertz)) ? hertz : 0;
}

bool DisplayTuning::RequestRefreshRate(float hertz) const {
    return _requestRate && XR_SUCCEEDED(_requestRate(_session, hertz));
}

}  // namespace Engine::OpenXr
