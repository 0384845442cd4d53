#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

union SDL_Event;

namespace Engine {

struct DisplayOptions {
    std::string Title;
    bool FullScreen = true;
    int Width = 1280;  ///< When not full screen.
    int Height = 720;
    bool Hidden = false;  ///< Only for its OpenGL context, to draw screenshots with.
};

/// What a headset's runtime needs in order to share the OpenGL context.
struct GlxHandles {
    void* XDisplay = nullptr;
    unsigned VisualId = 0;
    void* FrameBufferConfig = nullptr;
    unsigned long Drawable = 0;
    void* Context = nullptr;
};

/// Its message is one plain sentence for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A window with an OpenGL 3.3 core context, which is current on the opening thread for as long as it lives.
class Display {
public:
    using EventHandler = std::function<void(const SDL_Event&)>;

    /// Throws `DisplayError` when there is no screen or no OpenGL 3.3.
    static std::unique_ptr<Display> Open(const DisplayOptions& options);

    virtual ~Display() = default;

    /// Takes in what has happened since the last call, once a frame, and shows every event to `handler`, if given.
    virtual void PumpEvents(const EventHandler& handler) = 0;
    /// The window was closed, or the process was asked to end (SIGTERM, SIGINT).
    virtual bool CloseRequested() const = 0;
    virtual bool HasFocus() const = 0;
    virtual bool IsMinimised() const = 0;

    /// In real pixels, which on a high-density screen are more than the units of mouse positions.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual float PixelsPerPoint() const = 0;

    /// The lock lets go while the window has no focus and takes hold again afterwards. Cheap to repeat every frame.
    virtual void SetCursor(bool locked, bool visible) = 0;

    /// On at first. Switch it off when a headset paces the frames.
    virtual void SetVsync(bool enabled) = 0;
    virtual void Present() = 0;

    /// Nothing when the context is not a GLX one.
    virtual std::optional<GlxHandles> NativeHandles() const = 0;
};

}  // namespace Engine
