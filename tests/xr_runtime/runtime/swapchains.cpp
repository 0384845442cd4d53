/*
 * Keeps the textures that an application draws into and reads them back as eye images. An image is
 * acquired, waited for and released, in that order, and images are released in the order they were
 * acquired. The release records the image in Released, which is where ReadImage looks. The
 * textures are made and deleted here with plain OpenGL calls, so the context that holds them must
 * be current.
 */
#include <glm/gtc/color_space.hpp>

#include "xr_runtime/runtime/objects.h"

namespace XrRuntime {
namespace {

/// Keeps the application's texture binding as it was.
class BoundTexture {
public:
    // Remembers the binding of the active texture unit. That unit must still be active when the
    // object goes, as the destructor restores whichever is.
    explicit BoundTexture(GLuint texture) {
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &_previous);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    ~BoundTexture() { glBindTexture(GL_TEXTURE_2D, _previous); }

private:
    GLint _previous = 0;
};

/// The one to choose is deliberately not the first.
std::vector<int64_t> OfferedFormats() {
    // Depth is offered but CreateSwapchain refuses it, so without sRGB an application that takes
    // the first entry fails.
    if (!Device().Hardware.HasSrgbFormat) return {GL_DEPTH_COMPONENT24, GL_RGBA8, GL_RGBA16F};
    return {GL_RGBA16F, GL_RGBA8, GL_SRGB8_ALPHA8, GL_DEPTH_COMPONENT24};
}

XrResult EnumerateSwapchainFormats(XrSession session, uint32_t capacity, uint32_t* count, int64_t* formats) {
    return EnumerateValues(OfferedFormats(), capacity, count, formats);
}

XrResult CreateSwapchain(XrSession handle, const XrSwapchainCreateInfo* info, XrSwapchain* result) {
    if (!std::ranges::count(OfferedFormats(), info->format) || info->format == GL_DEPTH_COMPONENT24) {
        return Refuse(XR_ERROR_SWAPCHAIN_FORMAT_UNSUPPORTED, "Not one of the colour formats that were offered");
    }
    if (info->sampleCount != 1 || info->arraySize != 1 || info->faceCount != 1 || info->mipCount != 1) {
        return Refuse(XR_ERROR_FEATURE_UNSUPPORTED, "A swapchain that is not of plain images");
    }
    auto& session = As<Session>(handle);
    // The last member records whether the texels are sRGB, which ReadImage needs in order to know
    // if it must convert them.
    Swapchain& swapchain = session.Swapchains.emplace_back(Swapchain{
        &session, static_cast<int>(info->width), static_cast<int>(info->height), info->format == GL_SRGB8_ALPHA8});
    swapchain.Images.resize(Device().Hardware.ImageCount);
    for (GLuint& image : swapchain.Images) {
        glGenTextures(1, &image);
        const BoundTexture bound(image);
        // This only reserves storage. As no pixels are passed, the GL_RGBA and GL_UNSIGNED_BYTE
        // pair suits the floating-point format too.
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(info->format), swapchain.Width, swapchain.Height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        // There is just level 0, while the default minifying filter expects mipmaps. Without this
        // limit the texture would be incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    }
    return HandOut(swapchain, result);
}

XrResult DestroySwapchain(XrSwapchain handle) {
    auto& swapchain = As<Swapchain>(handle);
    // The names are stored in the swapchain, so the textures go before it is erased.
    glDeleteTextures(static_cast<GLsizei>(swapchain.Images.size()), swapchain.Images.data());
    return Erase(swapchain.Owner->Swapchains, swapchain);
}

XrResult EnumerateSwapchainImages(XrSwapchain handle, uint32_t capacity, uint32_t* count,
                                  XrSwapchainImageBaseHeader* headers) {
    const auto& images = As<Swapchain>(handle).Images;
    // The cast comes before the index, because the array's elements are larger than the base
    // header.
    return Enumerate(images.size(), capacity, count,
                     [&](size_t i) { reinterpret_cast<XrSwapchainImageOpenGLKHR*>(headers)[i].image = images[i]; });
}

XrResult AcquireSwapchainImage(XrSwapchain handle, const XrSwapchainImageAcquireInfo* info, uint32_t* index) {
    auto& swapchain = As<Swapchain>(handle);
    // With no images at all this refuses too, which keeps the modulo below from dividing by zero.
    if (swapchain.Acquired.size() == swapchain.Images.size()) {
        return Refuse(XR_ERROR_CALL_ORDER_INVALID, "Every image is acquired already");
    }
    // Goes round in a ring: of three images, 2 is followed by 0. As releases keep the order of
    // acquires, the next image is free whenever the queue is not full.
    swapchain.Next = (swapchain.Next + 1) % swapchain.Images.size();
    *index = swapchain.Acquired.emplace_back(swapchain.Next);
    return XR_SUCCESS;
}

XrResult WaitSwapchainImage(XrSwapchain handle, const XrSwapchainImageWaitInfo* info) {
    auto& swapchain = As<Swapchain>(handle);
    if (swapchain.Acquired.empty() || swapchain.IsWaited) {
        return Refuse(XR_ERROR_CALL_ORDER_INVALID, "A wait for an image that was not acquired");
    }
    // Stands for the oldest acquired image. It blocks further waits until that image is released,
    // and the call itself returns at once.
    swapchain.IsWaited = true;
    return XR_SUCCESS;
}

XrResult ReleaseSwapchainImage(XrSwapchain handle, const XrSwapchainImageReleaseInfo* info) {
    auto& swapchain = As<Swapchain>(handle);
    if (!swapchain.IsWaited) return Refuse(XR_ERROR_CALL_ORDER_INVALID, "An image released without a wait");
    // IsWaited is set only while the queue holds an image, and is cleared along with the removal,
    // so there is a front to take.
    swapchain.Released = swapchain.Acquired.front();
    swapchain.Acquired.pop_front();
    swapchain.IsWaited = false;
    return XR_SUCCESS;
}

}  // namespace

// Needs a released image and a rectangle that lies within the swapchain; neither is checked.
EyeImage ReadImage(const Swapchain& swapchain, const XrRect2Di& rectangle) {
    std::vector<glm::vec4> texels(swapchain.Width * swapchain.Height);
    const BoundTexture bound(swapchain.Images[*swapchain.Released]);
    // Reads the whole texture, whatever the rectangle. An sRGB texture comes back still encoded,
    // so the loop converts just the others.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_FLOAT, texels.data());

    EyeImage image{rectangle.extent.width, rectangle.extent.height};
    // OpenGL's first row is the bottom one and EyeImage wants the top one first, so a height of
    // 304 starts at row 303.
    for (int y = image.Height - 1; y >= 0; --y) {
        for (int x = 0; x < image.Width; ++x) {
            // In a texture 576 wide with the rectangle at (288, 0), the texel for x = 1, y = 2 has
            // index 2 * 576 + 288 + 1 = 1441.
            glm::vec4 texel = texels[(rectangle.offset.y + y) * swapchain.Width + rectangle.offset.x + x];
            // A compositor takes every other format to hold linear light.
            if (!swapchain.IsSrgb) texel = glm::convertLinearToSRGB(texel);
            // Half-float texels can lie outside 0 to 1, hence the clamp before narrowing to bytes.
            // A linear 0.5 becomes about 0.735 and is stored as 188.
            image.Pixels.emplace_back(glm::round(glm::clamp(texel, 0.0f, 1.0f) * 255.0f));
        }
    }
    return image;
}

FunctionTable SwapchainFunctions() {
    return {XR_FUNCTION(EnumerateSwapchainFormats), XR_FUNCTION(CreateSwapchain),       XR_FUNCTION(DestroySwapchain),
            XR_FUNCTION(EnumerateSwapchainImages),  XR_FUNCTION(AcquireSwapchainImage), XR_FUNCTION(WaitSwapchainImage),
            XR_FUNCTION(ReleaseSwapchainImage)};
}

}  // namespace XrRuntime
