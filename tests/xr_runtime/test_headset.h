#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace XrRuntime {

/// In the play area, from the middle of its floor, in the engine's axes: +X right, +Y up, +Z forward.
struct Pose {
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
};

struct TestController {
    Pose Aim;  ///< The grip pose follows it, as on a real controller.
    bool IsConnected = true;
    bool IsTracked = true;

    float Trigger = 0;
    float Grip = 0;
    glm::vec2 Stick{0};
    bool LowerButton = false;  ///< A or X.
    bool UpperButton = false;  ///< B or Y.
    bool MenuButton = false;   ///< Only the left controller has one.
    bool StickClick = false;
    bool ThumbOnLowerButton = false;  ///< A pressed control always counts as touched.
    bool ThumbOnUpperButton = false;

    float Vibration = 0;  ///< The motor's amplitude now, 0 to 1.
    int VibrationRequests = 0;
};

/// What one eye was last shown: sRGB, top row first.
struct EyeImage {
    int Width = 0;
    int Height = 0;
    std::vector<glm::u8vec4> Pixels;

    glm::u8vec4 At(int x, int y) const { return Pixels[y * Width + x]; }
};

/// The ways in which runtimes and headsets differ. Read when the game connects.
struct TestHardware {
    std::string SystemName = "Oculus Quest2";
    bool IsPluggedIn = true;
    bool RefusesSessions = false;
    bool HasFloorSpace = true;
    bool HasSrgbFormat = true;
    bool HasOptionalExtensions = true;  ///< Foveation and refresh rates.
    int EyeWidth = 288;
    int EyeHeight = 304;
    int ImageCount = 3;
};

/// A headset and the person wearing it, for tests and the scripted player. While one exists, the OpenXR loader finds
/// the test runtime, behind the validation layer. Change the fields between frames. One at a time, on one thread.
///
/// The runtime never waits: each frame is one display period later than the last.
class TestHeadset {
public:
    static constexpr float EyeDistance = 0.064f;
    static constexpr float StandingEyeHeight = 1.65f;

    explicit TestHeadset(TestHardware hardware = {});
    ~TestHeadset();
    TestHeadset(const TestHeadset&) = delete;
    TestHeadset& operator=(const TestHeadset&) = delete;

    /// Every call that the runtime refused as a mistake, and everything that the validation layer said.
    std::vector<std::string> Complaints() const;

    /// Writes the last drawn frame as a PNG, left eye beside right. False if there is none or it cannot be written.
    bool SaveEyes(const std::filesystem::path& file) const;

    TestHardware Hardware;

    // What the wearer does.
    Pose Head{{0, StandingEyeHeight, 0}};
    TestController Left{.Aim = {{-0.2f, 1.3f, 0.35f}}};
    TestController Right{.Aim = {{0.2f, 1.3f, 0.35f}}};
    bool IsHeadTracked = true;
    bool IsWorn = true;
    bool IsSystemMenuOpen = false;  ///< Takes the input focus away.
    bool IsAsleep = false;          ///< Stops the session until cleared.
    bool WantsExit = false;
    int FramesToDraw = 0;  ///< The game is asked to draw only while this is above 0. Each drawn frame takes one off.

    // What the game did.
    bool IsSessionRunning = false;
    int FramesEnded = 0;
    int FramesDrawn = 0;
    std::array<EyeImage, 2> Eyes;
    int FoveationLevel = 0;
    bool IsFoveationDynamic = false;
    float RefreshRate = 90;
    std::vector<std::string> Refusals;

private:
    std::filesystem::path _validationLog;
};

}  // namespace XrRuntime
