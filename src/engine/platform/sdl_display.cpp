/*
 * Opens an SDL window with an OpenGL 3.3 core context and drives it behind the Display interface.
 * Building the object starts SDL's video, then makes the window, then the context, and a failure
 * on the way throws a DisplayError. From then on the caller pumps events once a frame, which notes
 * a request to quit, hands each event on and settles the cursor. What the caller wants of the
 * cursor is kept apart from what SDL was last told, because focus decides between them.
 */
#include <utility>

#include <SDL.h>
#include <epoxy/glx.h>
#include <fmt/format.h>

#include "engine/platform/display.h"

namespace Engine {
namespace {

constexpr int LeastWidth = 320;
constexpr int LeastHeight = 180;

/// SDL's video subsystem, which also turns SIGTERM and SIGINT into a request to quit.
class SdlVideo {
public:
    SdlVideo() {
        // Headsets' runtimes share OpenGL through GLX. The player's own SDL_VIDEODRIVER still wins.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        // By default SDL's X11 driver drops a press that comes within 10 ms of the window gaining focus, taking it for
        // the click that activated the window: that is a player's first click.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // The driver hint has to be set before this call, which is where SDL picks its video
        // driver.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw DisplayError(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
        }
    }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Uint32 WindowFlags(const DisplayOptions& options) {
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Hidden wins over FullScreen, which is on by default, so a window for screenshots does not
    // take over the screen.
    if (options.Hidden) return flags | SDL_WINDOW_HIDDEN;
    return options.FullScreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

class SdlDisplay final : public Display {
public:
    explicit SdlDisplay(const DisplayOptions& options) {
        // SDL applies these attributes to windows and contexts made afterwards, so they have to
        // come before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

        _window.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.Width, options.Height, WindowFlags(options)));
        if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
        // Without a window there is no context either, so this one check covers both failures.
        // What was already made is freed by the members as the exception leaves.
        if (!_context) {
            throw DisplayError(fmt::format("This display does not offer OpenGL 3.3 ({}).", SDL_GetError()));
        }
        SDL_SetWindowMinimumSize(_window.get(), LeastWidth, LeastHeight);
        SDL_StopTextInput();  // An input method would swallow the movement keys.
        // The swap interval belongs to the current context, which SDL_GL_CreateContext has just
        // made current.
        SetVsync(true);
    }

    void PumpEvents(const EventHandler& handler) override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) _closeRequested = true;
            if (handler) handler(event);
        }
        // Runs after the queue is empty, so that a change of focus among these events moves the
        // lock in the same frame.
        ApplyCursor();
    }

    bool CloseRequested() const override { return _closeRequested; }
    bool HasFocus() const override { return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0; }
    bool IsMinimised() const override { return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0; }

    int Width() const override { return PixelSize().x; }
    int Height() const override { return PixelSize().y; }

    // A drawable 2560 pixels wide in a window of 1280 points gives 2. A width of 0 gives 1 rather
    // than a division by zero.
    float PixelsPerPoint() const override {
        int points = 0;
        SDL_GetWindowSize(_window.get(), &points, nullptr);
        return points > 0 ? static_cast<float>(Width()) / static_cast<float>(points) : 1.0f;
    }

    void SetCursor(bool locked, bool visible) override {
        _wantsLock = locked;
        _wantsCursor = visible;
        ApplyCursor();
    }

    void SetVsync(bool enabled) override { SDL_GL_SetSwapInterval(enabled ? 1 : 0); }
    void Present() override { SDL_GL_SwapWindow(_window.get()); }

    std::optional<GlxHandles> NativeHandles() const override {
        // The driver's name is checked first, so that GLX is not asked anything under Wayland.
        // Even on X11 the context may come from EGL, and then GLX has no current one.
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || !glXGetCurrentContext()) return std::nullopt;

        ::Display* display = glXGetCurrentDisplay();
        GLXContext context = glXGetCurrentContext();
        int configId = 0;
        int screen = 0;
        glXQueryContext(display, context, GLX_FBCONFIG_ID, &configId);
        glXQueryContext(display, context, GLX_SCREEN, &screen);
        const int wanted[] = {GLX_FBCONFIG_ID, configId, None};
        int count = 0;
        // The context gives only its configuration's number, so the handle is found by searching
        // for that number. XFree releases the array alone; the handle taken from it stays usable.
        const std::unique_ptr<GLXFBConfig[], int (*)(void*)> configs(glXChooseFBConfig(display, screen, wanted, &count),
                                                                     XFree);
        if (count == 0) return std::nullopt;

        int visual = 0;
        glXGetFBConfigAttrib(display, configs[0], GLX_VISUAL_ID, &visual);
        return GlxHandles{display, static_cast<unsigned>(visual), configs[0], glXGetCurrentDrawable(), context};
    }

private:
    SDL_Point PixelSize() const {
        SDL_Point size{};
        SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
        return size;
    }

    // With a lock wanted and the cursor hidden, losing focus frees the mouse and shows the cursor,
    // and regaining it undoes both. SDL is called only when the result differs from the last one
    // applied.
    void ApplyCursor() {
        const bool lock = _wantsLock && HasFocus();
        const bool show = _wantsCursor || !HasFocus();
        if (std::exchange(_locked, lock) != lock) SDL_SetRelativeMouseMode(lock ? SDL_TRUE : SDL_FALSE);
        if (std::exchange(_cursorShown, show) != show) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    }

    // Members are destroyed in reverse order: the context, then its window, then the video
    // subsystem that both need. Keep them declared this way round.
    SdlVideo _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> _context{nullptr, SDL_GL_DeleteContext};
    bool _closeRequested = false;
    bool _wantsLock = false;
    bool _wantsCursor = true;
    // These two start as SDL itself does, unlocked and with the cursor shown; otherwise the first
    // change could be taken for no change.
    bool _locked = false;
    bool _cursorShown = true;
};

}  // namespace

std::unique_ptr<Display> Display::Open(const DisplayOptions& options) {
    return std::make_unique<SdlDisplay>(options);
}

}  // namespace Engine
