#pragma once

#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/graphics_device.h"
#include "engine/render/mesh_renderer.h"
#include "support/world_test.h"

namespace Engine {

/// A world with a hidden window to draw it in.
class DrawingTest : public WorldTest {
protected:
    static constexpr int Size = 64;

    /// At the origin, looking along +Z, and seeing from -1 to 1 both ways at a distance of 1.
    Camera& AddCamera() { return Spawn("{Tag: MainCamera, Camera: {FieldOfView: 90}}").Require<Camera>(); }

    /// Draws a frame and gives the colour at a place from (-1, -1) to (1, 1).
    Color Look(float x = 0, float y = 0) { return At(Device.Capture(Size, Size), x, y); }
    static Color At(const Bitmap& picture, float x, float y) {
        return picture.GetPixel(FloorToInt((x + 1) / 2 * picture.Width), FloorToInt((y + 1) / 2 * picture.Height));
    }

    std::unique_ptr<Display> Screen = Display::Open({.FullScreen = false, .Width = 320, .Height = 180, .Hidden = true});
    GraphicsDevice Device;
};

inline testing::AssertionResult Shows(Color actual, Color expected, float tolerance = 0.02f) {
    return IsNear(Vec3(actual.ToVec4()), Vec3(expected.ToVec4()), tolerance);
}

}  // namespace Engine
