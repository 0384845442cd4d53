/*
 * Opens windows on the running desktop and checks what they show, how they ask to close, who holds
 * the cursor and which native handles they give out. The fixture gives each of its tests a fresh
 * 640 by 360 window, and a change from outside, such as a signal or a move of focus, is looked for
 * after PumpEvents has run.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>

#include <SDL2/SDL.h>

#include "engine/platform/display.h"
#include "window/drawing_test.h"

namespace Engine {
namespace {

class RealWindow : public WorldTest {
protected:
    std::unique_ptr<Display> Screen = Display::Open({.FullScreen = false, .Width = 640, .Height = 360});
};

TEST_F(RealWindow, ShowsTheMainCameraWithAndWithoutAntiAliasing) {
    GraphicsDevice device;
    Spawn("{Tag: MainCamera, Camera: {Background: '#336699'}}");
    for (int quality : {0, 3}) {
        Graphics::SetQualityLevel(quality);
        Screen->PumpEvents({});
        device.DrawToWindow(Screen->Width(), Screen->Height());
        // '#336699' is 0x33 / 255 = 0.2, 0x66 / 255 = 0.4 and 0x99 / 255 = 0.6. The pixel lies 10
        // short of the far corner, so a picture that does not fill the window fails.
        EXPECT_TRUE(Shows(device.Read({0, 640, 360}).GetPixel(630, 350), {0.2f, 0.4f, 0.6f}));
        Screen->Present();
    }
    EXPECT_EQ(Graphics::ScreenSize(), Vec2(640, 360));
}

TEST_F(RealWindow, TakesSigtermAsARequestToClose) {
    Screen->PumpEvents({});
    EXPECT_FALSE(Screen->CloseRequested());
    std::raise(SIGTERM);
    Screen->PumpEvents({});
    EXPECT_TRUE(Screen->CloseRequested());
}

TEST_F(RealWindow, LetsGoOfTheCursorWhileAnotherWindowHasTheFocus) {
    // The give-up time only ends a test that would otherwise hang: focus moves whenever the server moves it.
    const auto awaitFocus = [&](bool focused) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Screen->HasFocus() != focused && std::chrono::steady_clock::now() < giveUp) {
            // With a null event SDL waits but leaves the event queued, so PumpEvents still gets
            // it.
            SDL_WaitEventTimeout(nullptr, 50);
            Screen->PumpEvents({});
        }
        Screen->PumpEvents({});
    };
    Screen->SetCursor(true, false);
    awaitFocus(true);
    EXPECT_TRUE(SDL_GetRelativeMouseMode());

    const auto other = Display::Open({.FullScreen = false});
    awaitFocus(false);
    EXPECT_FALSE(SDL_GetRelativeMouseMode());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(RealWindow, HandsItsContextToAHeadset) {
    const auto handles = Screen->NativeHandles();
    ASSERT_TRUE(handles);
    EXPECT_TRUE(handles->XDisplay && handles->VisualId && handles->FrameBufferConfig && handles->Drawable);
}

TEST(NoScreen, IsAPlainError) {
    const std::string screen = std::getenv("DISPLAY");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_THROW(Display::Open({}), DisplayError);
    setenv("DISPLAY", screen.c_str(), 1);
}

}  // namespace
}  // namespace Engine
