/*
 * Draws a view straight into its target or, with anti-aliasing, into a multisampled buffer that
 * `End` resolves into the target. `End` goes by the `_shape` that `Begin` left, so the two must be
 * paired for one target before the next begins. `_drawing` carries the depth buffer, while
 * `_target` is attached afresh to whichever texture is copied to or read from. A texture name of 0
 * means the window.
 */
#include "engine/render/gl/view_buffers.h"

namespace Engine {
namespace {

constexpr float DisplayGamma = 2.2f;

/// Resolving samples needs the same format on both sides.
GLint FormatOf(const ViewTarget& target) {
    GLint format = GL_RGBA8;
    if (target.GlTexture != 0) {
        BindTexture(FirstMaterialUnit, target.GlTexture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        BindTexture(FirstMaterialUnit, 0);
    }
    return format;
}

int SupportedSamples(int wanted) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // One sample is no anti-aliasing, so it counts as 0. Where the card allows 4, a wish for 8
    // gives 4.
    const int samples = std::min(wanted, most);
    return samples > 1 ? samples : 0;
}

}  // namespace

void ViewBuffers::Begin(const ViewTarget& target, int samples, const Color& background) {
    const Shape shape{target.Width, target.Height, SupportedSamples(samples), FormatOf(target)};
    // Storage is kept while size, samples and format stay the same. Views of different shapes in
    // one frame allocate again at each change.
    if (shape != _shape) Allocate(shape);

    glBindFramebuffer(GL_FRAMEBUFFER, _drawing);
    if (shape.Samples > 0) {
        // The colour is attached on each call, since targets of one shape can still be different
        // textures.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    } else if (target.GlTexture != 0) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.GlTexture, 0);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, target.Width, target.Height);
    // `glClear` leaves depth untouched while depth writing is off.
    glDepthMask(GL_TRUE);
    const Vec3 encoded(background.ToVec4());
    // A linear target needs the sRGB background decoded: 0.5 becomes about 0.22.
    const Vec3 clear = target.Linear ? glm::pow(encoded, Vec3(DisplayGamma)) : encoded;
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ViewBuffers::End(const ViewTarget& target) {
    if (_shape.Samples > 0) {
        // Only the draw side is rebound, so the blit reads from `_drawing`, which `Begin` bound.
        // Nothing in between may leave another framebuffer bound.
        BindTarget(GL_DRAW_FRAMEBUFFER, target);
        glBlitFramebuffer(0, 0, target.Width, target.Height, 0, 0, target.Width, target.Height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ViewBuffers::CopyToWindow(const ViewTarget& source, int width, int height) {
    if (width <= 0 || height <= 0) return;
    const Vec2 whole(source.Width, source.Height);
    const Vec2 window(width, height);
    // Finds the largest part of the source with the window's proportions. For a source of 1000 by
    // 1000 and a window of 1600 by 900 the scale is min(0.625, 1.11), so 1000 by 562.5 is shown,
    // from row 218 to row 781.
    const Vec2 shown = window * std::min(whole.x / window.x, whole.y / window.y);
    const glm::ivec2 from((whole - shown) / 2.0f);
    const glm::ivec2 to((whole + shown) / 2.0f);

    BindTarget(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_FRAMEBUFFER_SRGB);
    glBlitFramebuffer(from.x, from.y, to.x, to.y, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap ViewBuffers::Read(const ViewTarget& target) {
    Bitmap picture = Bitmap::Blank(target.Width, target.Height);
    BindTarget(GL_READ_FRAMEBUFFER, target);
    glReadPixels(0, 0, target.Width, target.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Drawing can leave any alpha behind, so the picture is made opaque.
    for (std::size_t alpha = 3; alpha < picture.Bytes.size(); alpha += 4) picture.Bytes[alpha] = 255;
    return picture;
}

void ViewBuffers::Allocate(const Shape& shape) {
    _shape = shape;
    if (shape.Samples > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, _color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, shape.Samples, shape.Format, shape.Width, shape.Height);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    // The depth buffer must have as many samples as the colour it is used with; 0 gives ordinary
    // storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, shape.Samples, GL_DEPTH_COMPONENT24, shape.Width, shape.Height);
    glBindFramebuffer(GL_FRAMEBUFFER, _drawing);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

void ViewBuffers::BindTarget(GLenum binding, const ViewTarget& target) {
    if (target.GlTexture == 0) return glBindFramebuffer(binding, 0);
    glBindFramebuffer(binding, _target);
    glFramebufferTexture2D(binding, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.GlTexture, 0);
}

}  // namespace Engine
