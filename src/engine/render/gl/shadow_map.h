#pragma once

#include "engine/render/gl/gl_object.h"

namespace Engine {

class FrameBatches;
struct DrawCounters;

/// The scene's depth as the sun sees it. The landscape's share is kept, and only what moves is drawn over it anew.
class ShadowMap {
public:
    /// True when the size has changed, which loses the landscape's share.
    bool Resize(int size);
    /// Leaves the map bound for the shaders.
    void Draw(FrameBatches& batches, DrawCounters& counters);

private:
    struct Layer {
        void Allocate(int size);

        GlTexture Depth;
        GlFramebuffer Framebuffer;
    };

    Layer _landscape;
    Layer _everything;
    int _size = 0;
};

}  // namespace Engine
