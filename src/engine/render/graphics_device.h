#pragma once

#include <memory>
#include <span>

#include "engine/render/bitmap.h"
#include "engine/render/view.h"

namespace Engine {

/// What the last drawn frame cost for one eye, the shadows included.
struct DrawCounters {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// Draws the current world with OpenGL. It needs a `Display` for all of its life, and may outlive worlds.
/// A shader that is missing or does not compile is logged once as an error, and what uses it is left out.
class GraphicsDevice {
public:
    GraphicsDevice();
    ~GraphicsDevice();

    /// Draws one frame into every view's target. Gathering, culling and shadows are done once for all of them.
    void Draw(std::span<const View> views);
    /// Draws the main camera's view into the window; black when there is no such camera.
    void DrawToWindow(int width, int height);
    /// Fills the window with the middle of a target that was just drawn, as the mirror of a headset.
    void MirrorToWindow(const ViewTarget& source, int width, int height);

    /// Draws the main camera's view off screen, at any size, and returns it.
    Bitmap Capture(int width, int height);
    /// Reads back what was drawn; from the window, only before `Display::Present`.
    Bitmap Read(const ViewTarget& target);

    const DrawCounters& Counters() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Engine
