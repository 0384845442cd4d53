/*
 * Declares the optional display settings of a session, which work on a session and swapchains
 * owned elsewhere.
 */
#pragma once

#include <optional>
#include <span>

#include "engine/xr/openxr/eye_swapchain.h"

namespace Engine::OpenXr {

/// Foveation and refresh rates. Where the runtime lacks or refuses one, nothing happens.
class DisplayTuning {
public:
    DisplayTuning(const Connection& connection, XrSession session, std::span<const EyeSwapchain> eyes);

    void SetFoveation(FoveationLevel level, bool dynamic);
    std::vector<float> RefreshRates() const;
    float RefreshRate() const;
    bool RequestRefreshRate(float hertz) const;

private:
    XrSession _session;
    // Borrowed, so the swapchains must stay in place for as long as this object is used.
    std::span<const EyeSwapchain> _eyes;
    std::optional<std::pair<FoveationLevel, bool>> _foveation;  ///< As last asked for.

    // Null unless its extension is enabled. The three foveation functions are loaded together, so
    // testing this one covers the other two.
    PFN_xrCreateFoveationProfileFB _createProfile = nullptr;
    PFN_xrDestroyFoveationProfileFB _destroyProfile = nullptr;
    PFN_xrUpdateSwapchainFB _updateSwapchain = nullptr;
    // The refresh rate functions are likewise null without their extension.
    PFN_xrEnumerateDisplayRefreshRatesFB _listRates = nullptr;
    PFN_xrGetDisplayRefreshRateFB _getRate = nullptr;
    PFN_xrRequestDisplayRefreshRateFB _requestRate = nullptr;
};

}  // namespace Engine::OpenXr
