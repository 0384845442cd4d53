#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/bodies/body.h"
#include "autoplay/temporary_folder.h"
#include "core/localization/language.h"
#include "engine/platform/display.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "xr_runtime/test_headset.h"

namespace Quorvil::Autoplay {

struct StageOptions {
    std::uint64_t Seed = 1;
    bool Vr = false;
    Quorvil::Language Language = Quorvil::Language::English;
    std::vector<std::filesystem::path> DataFolders;  ///< Empty for the game's own.
    std::filesystem::path Shots;                     ///< Where pictures go; empty for none.
    float FrameSeconds = SteppedClock::DefaultStep;  ///< On the flat screen. A headset brings its own.
    std::filesystem::path PlayerFolder;              ///< Empty for a new one, which ends with the stage.
    XrRuntime::TestHardware Hardware;
    int DrawEvery = 0;  ///< Draws one frame in so many, small and for nobody to see.
};

/// The real game on a stepped clock. It needs a display only for drawing or the headset.
class Stage {
public:
    explicit Stage(StageOptions options);

    /// Steps the game until the script ends. False if it gave up or ran out of time, or an error was logged.
    bool Run(Routine script, float maxSeconds);
    void Step();
    /// Makes the next frame last this long.
    void Stall(float seconds) { _stall = seconds; }
    /// Ends the game and boots it again, on what it has saved.
    void Restart();
    /// Ends the game for good, as a player quits it. False if an error was logged then or before.
    bool End();
    /// Ends the game, and gives the scripted player's exit code: success only if its play passed and no error was
    /// logged, also as the game ended, since the game saves as it quits.
    int ExitCode(bool played);

    Body& GetBody() const { return *_body; }
    bool IsVr() const { return _options.Vr; }
    /// Only in VR.
    XrRuntime::TestHeadset& Headset() { return _headset.value(); }
    std::uint64_t Seed() const { return _options.Seed; }
    /// How many have been logged so far.
    int Errors() const { return _errors; }
    /// The text of the first one, empty while there is none.
    const std::string& FirstError() const { return _firstError; }
    /// Saves what the player sees at the end of this frame, if pictures are wanted.
    void Photograph(std::string_view name);

private:
    void SavePicture();

    StageOptions _options;
    TemporaryFolder _ownFolder;
    float _stall = 0;
    int _errors = 0;
    std::string _firstError;
    int _pictures = 0;
    std::filesystem::path _wantedPicture;
    Log::Redirect _log;
    std::unique_ptr<Display> _display;
    std::optional<GraphicsDevice> _graphics;
    std::optional<XrRuntime::TestHeadset> _headset;
    std::unique_ptr<Body> _body;
    std::optional<World> _world;
};

}  // namespace Quorvil::Autoplay
