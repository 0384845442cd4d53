/*
 * Creates the images that one eye is drawn into and lends them out one at a time. The constructor
 * settles the size and format and keeps the texture name of each image. In each painted frame,
 * Acquire takes the image that the runtime picks and waits until it may be written, and Release
 * gives it back. The two must alternate.
 */
#include "engine/xr/openxr/eye_swapchain.h"

#include <epoxy/gl.h>
#define XR_USE_GRAPHICS_API_OPENGL
#include <openxr/openxr_platform.h>

#include <algorithm>

namespace Engine::OpenXr {
namespace {

/// Best first. A runtime reads all but the sRGB ones as linear light, which bands in eight bits.
constexpr int64_t ColorFormats[] = {GL_SRGB8_ALPHA8, GL_SRGB8,          GL_RGBA16F,  GL_RGB16F, GL_RGBA16,
                                    GL_RGBA32F,      GL_R11F_G11F_B10F, GL_RGB10_A2, GL_RGBA8,  GL_RGB8};

int64_t ChooseFormat(XrSession session) {
    const auto offered = List("list the image formats", int64_t{}, xrEnumerateSwapchainFormats, session);
    // The search follows our order and not the runtime's: an offer of GL_RGBA8 and GL_RGBA16F, in
    // either order, gives GL_RGBA16F.
    const auto* best = std::ranges::find_first_of(ColorFormats, offered);
    if (best == std::end(ColorFormats)) throw Failure("The headset offers no usable image format");
    return *best;
}

XrResult ListImages(XrSwapchain swapchain, uint32_t capacity, uint32_t* count, XrSwapchainImageOpenGLKHR* images) {
    // The runtime takes an array of base headers and tells the real structure from the type field,
    // which the blank item has set. This wrapper gives the call the argument types that List
    // needs.
    return xrEnumerateSwapchainImages(swapchain, capacity, count,
                                      reinterpret_cast<XrSwapchainImageBaseHeader*>(images));
}

}  // namespace

EyeSwapchain::EyeSwapchain(const Connection& connection, XrSession session, int eye) {
    const auto views = List("list the headset's views", XrViewConfigurationView{XR_TYPE_VIEW_CONFIGURATION_VIEW},
                            xrEnumerateViewConfigurationViews, connection.Instance(), connection.System(), Stereo);
    // Also keeps the index below within the list, as an eye is 0 or 1.
    if (views.size() != EyeCount) throw Failure("The headset does not have two views");

    // Chained in at creation so that DisplayTuning can later apply a foveation profile to this
    // swapchain.
    const XrSwapchainCreateInfoFoveationFB foveation{XR_TYPE_SWAPCHAIN_CREATE_INFO_FOVEATION_FB};
    const XrSwapchainCreateInfo info{
        .type = XR_TYPE_SWAPCHAIN_CREATE_INFO,
        .next = connection.HasFoveation() ? &foveation : nullptr,
        .usageFlags = XR_SWAPCHAIN_USAGE_COLOR_ATTACHMENT_BIT | XR_SWAPCHAIN_USAGE_SAMPLED_BIT,
        .format = ChooseFormat(session),
        .sampleCount = 1,
        .width = views[eye].recommendedImageRectWidth,
        .height = views[eye].recommendedImageRectHeight,
        .faceCount = 1,
        .arraySize = 1,
        .mipCount = 1,
    };
    Check(xrCreateSwapchain(session, &info, _swapchain.Out()), "create an eye's images");
    // Linear is true for all but the two sRGB formats, so GL_RGBA16F sets it and GL_SRGB8 does
    // not.
    _shape = {.Width = static_cast<int>(info.width),
              .Height = static_cast<int>(info.height),
              .Linear = info.format != GL_SRGB8_ALPHA8 && info.format != GL_SRGB8};

    const XrSwapchainImageOpenGLKHR blank{XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR};
    // The order must be kept, because Acquire uses the runtime's image index as the position in
    // this list.
    for (const auto& image : List("list an eye's images", blank, ListImages, Handle()))
        _textures.push_back(image.image);
}

ViewTarget EyeSwapchain::Acquire() {
    const XrSwapchainImageAcquireInfo acquire{XR_TYPE_SWAPCHAIN_IMAGE_ACQUIRE_INFO};
    uint32_t index = 0;
    Check(xrAcquireSwapchainImage(_swapchain, &acquire, &index), "take an eye's image");

    const XrSwapchainImageWaitInfo wait{.type = XR_TYPE_SWAPCHAIN_IMAGE_WAIT_INFO, .timeout = XR_INFINITE_DURATION};
    // A timeout counts as a success, so Check would let it through with the image not yet ready.
    // The starting value makes the loop wait at least once.
    XrResult result = XR_TIMEOUT_EXPIRED;
    while (result == XR_TIMEOUT_EXPIRED) result = xrWaitSwapchainImage(_swapchain, &wait);
    Check(result, "wait for an eye's image");

    ViewTarget target = _shape;
    target.GlTexture = _textures.at(index);
    return target;
}

// Valid only after an Acquire whose wait has succeeded.
void EyeSwapchain::Release() {
    const XrSwapchainImageReleaseInfo info{XR_TYPE_SWAPCHAIN_IMAGE_RELEASE_INFO};
    Check(xrReleaseSwapchainImage(_swapchain, &info), "hand over an eye's image");
}

}  // namespace Engine::OpenXr
