#pragma once

#include "engine/render/view.h"
#include "engine/xr/openxr/connection.h"

namespace Engine::OpenXr {

/// The ring of images that one eye is drawn into, of the size that the runtime recommends.
class EyeSwapchain {
public:
    EyeSwapchain(const Connection& connection, XrSession session, int eye);

    /// The next image, which is ours until `Release`.
    ViewTarget Acquire();
    void Release();

    XrSwapchain Handle() const { return _swapchain; }
    XrSwapchainSubImage WholeImage() const { return {_swapchain, {{0, 0}, {_shape.Width, _shape.Height}}, 0}; }

private:
    Owned<XrSwapchain, xrDestroySwapchain> _swapchain;
    ViewTarget _shape;
    std::vector<unsigned> _textures;
};

}  // namespace Engine::OpenXr
