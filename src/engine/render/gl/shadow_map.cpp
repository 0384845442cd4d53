/*
 * Draws shadows into two depth textures: one for static things, redrawn only when they change, and
 * one that begins as a copy of it and gets the moving things on top. `Resize` must run before the
 * first `Draw`, since it gives both their storage.
 */
#include "engine/render/gl/shadow_map.h"

#include "engine/render/gl/frame_batches.h"

namespace Engine {

void ShadowMap::Layer::Allocate(int size) {
    BindTexture(ShadowMapUnit, Depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Depth, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

bool ShadowMap::Resize(int size) {
    // `std::exchange` stores the new size and returns the old, so asking again for the same size
    // ends here.
    if (std::exchange(_size, size) == size) return false;
    _landscape.Allocate(size);
    _everything.Allocate(size);
    return true;
}

void ShadowMap::Draw(FrameBatches& batches, DrawCounters& counters) {
    // A texture must not be open to shaders while it is drawn into; OpenGL leaves the result
    // undefined.
    BindTexture(ShadowMapUnit, 0);
    glViewport(0, 0, _size, _size);
    glDepthMask(GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, _landscape.Framebuffer);
    if (batches.StaticShadowsChanged()) {
        glClear(GL_DEPTH_BUFFER_BIT);
        batches.Draw(Pass::StaticShadows, counters);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _everything.Framebuffer);
    // Only the draw side was rebound, so this still reads from `_landscape`. It overwrites every
    // texel, which is why `_everything` is not cleared.
    glBlitFramebuffer(0, 0, _size, _size, 0, 0, _size, _size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    batches.Draw(Pass::MovingShadows, counters);
    BindTexture(ShadowMapUnit, _everything.Depth);
}

}  // namespace Engine
