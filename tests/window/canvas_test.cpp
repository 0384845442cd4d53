/*
 * Draws canvases on a real graphics device and reads the pixels back, then works the controls with
 * real mouse events. The drawing tests spawn a small canvas in front of the camera and sample
 * colours at places given from -1 to 1. One test compares the draw calls with and without the
 * canvases. The mouse tests send commands with xdotool to a window, pump its events into the input
 * and step the world until the expected state arrives.
 */
#include "engine/canvas/canvas.h"

#include <chrono>
#include <cstdlib>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/events/pointer_input_module.h"
#include "engine/canvas/off_screen_indicator.h"
#include "engine/input/input.h"
#include "engine/platform/sdl_input.h"
#include "window/drawing_test.h"

namespace Engine {
namespace {

class CanvasDrawing : public DrawingTest {
protected:
    CanvasDrawing() { AddCamera(); }

    /// An object on a canvas that fills the view from -100 to 100 both ways.
    SceneObject& Show(std::string_view object) {
        // Doubled braces are how fmt writes single ones; the object's own text goes in as child A.
        // At a scale of 0.01 the canvas units from -100 to 100 become -1 to 1 at a distance of 1.
        return Spawn(fmt::format("{{Position: [0, 0, 1], Scale: 0.01, Canvas: {{}}, Children: {{A: {}}}}}", object));
    }
};

TEST_F(CanvasDrawing, FillsGrowTheWayTheyAreNamed) {
    auto& image = *Show("{RectTransform: {Size: 200}, Image: {}}").GetInChildren<Image>();
    const struct {
        FillDirection direction;
        float amount;
        std::string quarters;  // Clockwise from the top right.
    } cases[] = {
        {FillDirection::Rightwards, 0.5f, "..##"}, {FillDirection::Leftwards, 0.5f, "##.."},
        {FillDirection::Upwards, 0.5f, ".##."},    {FillDirection::Downwards, 0.5f, "#..#"},
        {FillDirection::Clockwise, 0.75f, "###."}, {FillDirection::Anticlockwise, 0.25f, "...#"},
    };
    for (const auto& c : cases) {
        image.Fill = c.direction;
        image.SetFillAmount(c.amount);
        std::string seen;
        // Visits the quarters in the order of the expected strings. A fill to the right by 0.5
        // covers the left half, which comes last in that order and so reads "..##".
        for (const Vec2 at : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
            seen += Look(at.x / 2, at.y / 2).r > 0.5f ? '#' : '.';
        }
        EXPECT_EQ(seen, c.quarters);
    }
}

TEST_F(CanvasDrawing, ClipsFadesAndKeepsItsOrder) {
    // The parent clips its larger child to half the view each way, so 0.4 still shows it and 0.6
    // does not. Half of pure red over black gives 0.5.
    Show(R"({RectTransform: {Size: 100, Clips: true}, CanvasGroup: {Alpha: 0.5},
             Children: {B: {RectTransform: {Size: 200}, Image: {Color: '#ff0000'}}}})");
    EXPECT_TRUE(Shows(Look(0.4f, 0.4f), {0.5f, 0, 0}));
    EXPECT_TRUE(Shows(Look(0.6f, 0), Colors::Black));

    SceneObject& behind = Show("{RectTransform: {Size: 200}, Image: {Color: '#0000ff'}}");
    behind.SetPosition({0, 0, 2});
    // The red canvas lies in front and lets half of the blue through. With the higher sorting
    // order the blue one is drawn last and covers the red, although it is farther away.
    EXPECT_TRUE(Shows(Look(), {0.5f, 0, 0.5f}));
    behind.Require<Canvas>().SortingOrder = 1;
    EXPECT_TRUE(Shows(Look(), Colors::Blue));
}

TEST_F(CanvasDrawing, TheWorldHidesOnlyACanvasThatTestsDepth) {
    // The black box stands between the camera and the middle of the canvas. Without the depth test
    // the image is drawn over it, and with the test only the part beside the box stays white.
    Spawn("{Position: [0, 0, 0.5], MeshRenderer: {Mesh: {Type: Mesh, Parts: [{Box: 0.2, Color: '#000000'}]}}}");
    auto& canvas = Show("{RectTransform: {Size: 200}, Image: {}}").Require<Canvas>();
    EXPECT_GT(Look().r, 0.9f);
    canvas.DepthTest = true;
    EXPECT_LT(Look().r, 0.5f);
    EXPECT_GT(Look(0.8f, 0).r, 0.9f);
}

TEST_F(CanvasDrawing, TextIsUprightAndReadsForwards) {
    Show("{RectTransform: {Size: 400}, Text: {Text: L, Size: 280, Bold: true}}");
    const Bitmap picture = Device.Capture(Size, Size);
    // An L has its ink at the left and at the bottom, so both sums are negative. A mirrored letter
    // would turn x positive and one upside down would turn y. The sum is not divided by the amount
    // of ink, so the limits of 1000 are not distances in pixels.
    Vec2 centreOfInk(0);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) centreOfInk += (Vec2(x, y) - Size / 2.0f) * picture.GetPixel(x, y).r;
    }
    EXPECT_LT(centreOfInk.x, -1000);
    EXPECT_LT(centreOfInk.y, -1000);
}

using Interface = DrawingTest;

/// Set QUORVIL_SHOTS to a folder to keep the picture.
TEST_F(Interface, AllOfItSharesOneDrawCall) {
    Scenes::Load("Interface");
    // Gives the indicator something to point at, so that its drawing is counted too.
    Scenes::Find<OffScreenIndicator>()->AddTarget(Spawn("Position: [9, 0, -4]"), 0);
    StepSeconds(1);
    Look();  // What the landscape draws only once must not count.
    const Bitmap picture = Device.Capture(1280, 720);
    const int drawCalls = Device.Counters().DrawCalls;
    if (const char* folder = std::getenv("QUORVIL_SHOTS")) {
        EXPECT_TRUE(picture.SavePng(fmt::format("{}/interface.png", folder)));
    }

    for (Canvas* canvas : Scenes::FindAll<Canvas>()) canvas->SetEnabled(false);
    // The same view at the same size but without any canvas, so the difference between the two
    // counts is what the whole interface costs.
    Device.Capture(picture.Width, picture.Height);
    EXPECT_EQ(drawCalls - Device.Counters().DrawCalls, 1);
}

// Feeds the mouse to the canvas as pointer 0. The event is aimed first, because press, move and
// drag all work on what Aim found in this frame.
struct MousePointer : PointerInputModule {
    void Process() override {
        PointerEvent& event = Aim(0, Camera::Main()->ScreenPointToRay(Input::MousePosition()));
        ProcessPress(event, Input::WentDown(MouseButton::Left), Input::WentUp(MouseButton::Left));
        ProcessMove(event);
        ProcessDrag(event);
    }
};

/// A window that the X server sends real mouse events to.
class RealMouse : public WorldTest {
protected:
    static constexpr const char* Title = "Real mouse test";

    RealMouse() {
        Scenes::Load("Controls");
        Spawn("{Tag: MainCamera, Camera: {}}").Add<MousePointer>();
        _device.DrawToWindow(_screen->Width(), _screen->Height());
        _screen->Present();
    }

    void MoveTo(std::string_view object, float x = 0.5f) {
        const Vec2 pixel = PixelOf(object, x);
        Send(MoveCommand(pixel), [&] { return glm::distance(Input::MousePosition(), pixel) < 2; });
    }
    void Hold(bool held) {
        // Waits until the input itself reports the new state, not just until the command has been
        // sent.
        Send(held ? "mousedown 1" : "mouseup 1", [&] { return Input::IsHeld(MouseButton::Left) == held; });
    }
    /// Enters the window from outside and presses at once, so that the press comes within a millisecond of the focus,
    /// which follows the pointer where there is no window manager. The server takes the two commands in turn.
    void EnterAndPress(std::string_view object) {
        // Beyond the right edge and, as y counts from below, under the lower one. No event is
        // awaited here, so the command is run directly and not through Send.
        const Vec2 outside(_screen->Width() + 20, -20);
        ASSERT_EQ(std::system(("xdotool " + MoveCommand(outside)).c_str()), 0);
        // One call carries both the move and the press, which keeps the time between them as short
        // as possible.
        Send(MoveCommand(PixelOf(object)) + " mousedown 1", [&] { return Input::IsHeld(MouseButton::Left); });
    }

private:
    Vec2 PixelOf(std::string_view object, float x = 0.5f) {
        const Vec3 point = Scenes::FindObject(object)->Require<RectTransform>().ShownPoint({x, 0.5f});
        // Rounded to a whole pixel, as that is what the mouse can be moved to.
        return glm::round(Vec2(Camera::Main()->WorldToScreenPoint(point)));
    }
    /// To a pixel counted, as the camera counts them, from the window's lower left.
    std::string MoveCommand(Vec2 pixel) {
        // Here y counts from the top, so it is turned over: in a window 360 high, 100 from below
        // becomes 260. The name finds the window, and %1 stands for the first one found.
        return fmt::format("search --sync --name '{}' mousemove --window %1 {} {}", Title, pixel.x,
                           _screen->Height() - pixel.y);
    }

    /// The give-up time only ends a test that would otherwise hang: events arrive whenever the server sends them.
    void Send(const std::string& command, const std::function<bool()>& hasArrived) {
        ASSERT_EQ(std::system(("xdotool " + command).c_str()), 0);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Pumps and steps at least once even if the state already holds, so that the world always
        // gets a frame to act on the input.
        do {
            _screen->PumpEvents([&](const SDL_Event& event) { _input.Handle(event); });
            Step();
        } while (!hasArrived() && std::chrono::steady_clock::now() < giveUp);
        ASSERT_TRUE(hasArrived()) << command;
    }

    // Declared before the device and the input, so the window is opened first and closed last.
    std::unique_ptr<Display> _screen =
        Display::Open({.Title = Title, .FullScreen = false, .Width = 640, .Height = 360});
    GraphicsDevice _device;
    SdlInput _input;
};

TEST_F(RealMouse, ClicksAButtonAndDragsASlider) {
    int clicks = 0;
    auto& button = Scenes::FindObject("Play")->Require<Button>();
    button.Clicked.Subscribe(&button, [&] { ++clicks; });
    EnterAndPress("Play");
    Hold(false);
    EXPECT_EQ(clicks, 1);

    MoveTo("Handle");
    Hold(true);
    // Dragged to 0.2 of the track and let go there. The move to 0.9 comes after the release and
    // must not pull the handle along, so the value stays near 2.
    MoveTo("Track", 0.2f);
    Hold(false);
    MoveTo("Track", 0.9f);
    EXPECT_NEAR(Scenes::Find<Slider>()->Value(), 2, 0.2f);
}

}  // namespace
}  // namespace Engine
