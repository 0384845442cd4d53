/*
 * Runs the showcase scene for a second, then takes one picture at each of four quality levels and
 * holds it to 20 draw calls.
 */
#include <cstdlib>

#include "window/drawing_test.h"

namespace Engine {
namespace {

using Showcase = DrawingTest;

/// Set QUORVIL_SHOTS to a folder to keep the pictures.
TEST_F(Showcase, IsDrawnInAFewCallsAtEveryQuality) {
    Scenes::Load("Showcase");
    StepSeconds(1);
    for (int level = 0; level < 4; ++level) {
        Graphics::SetQualityLevel(level);
        const Bitmap picture = Device.Capture(1280, 720);
        EXPECT_LE(Device.Counters().DrawCalls, 20);
        // Heights count upwards, so 0.95 is near the upper edge and -0.95 near the lower.
        const Color sky = At(picture, -0.9f, 0.95f);
        const Color grass = At(picture, 0, -0.95f);
        EXPECT_GT(sky.b, sky.r);
        EXPECT_GT(grass.g, grass.b);
        if (const char* folder = std::getenv("QUORVIL_SHOTS")) {
            EXPECT_TRUE(picture.SavePng(fmt::format("{}/showcase_{}.png", folder, level)));
        }
    }
}

}  // namespace
}  // namespace Engine
