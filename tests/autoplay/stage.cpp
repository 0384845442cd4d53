/*
 * Boots the game in this process and steps it frame by frame while a script plays. The constructor
 * opens a display only if something needs it, picks the body that plays, and boots through
 * Restart. Run calls Step until its routine ends, an error is logged or the time is up; errors are
 * counted by the log redirect, and that count decides the result. Photograph only notes a file
 * name, and the picture is taken at the end of a later Step.
 */
#include "autoplay/stage.h"

#include <cstdlib>

#include "autoplay/bodies/headset_body.h"
#include "autoplay/bodies/keyboard_body.h"
#include "core/context/qv_project_context.h"
#include "core/localization/localization_manager.h"
#include "core/save/save_manager.h"
#include "engine/xr/open_xr.h"
#include "engine/xr/xr.h"

namespace Quorvil::Autoplay {
namespace {

namespace fs = std::filesystem;

constexpr int PictureWidth = 1280;
constexpr int PictureHeight = 720;
constexpr int EyePictureSide = 900;
constexpr int UnseenSide = 64;  // Of the window, and of the frames that are drawn only to be drawn.

}  // namespace

Stage::Stage(StageOptions options)
    : _options(std::move(options)), _log([this](LogLevel level, std::string_view text) {
          // The count is 0 before the first error only, so later errors never replace the text.
          // Both members are declared before _log, so they exist by the time this can run.
          if (level == LogLevel::Error && _errors++ == 0) _firstError = text;
          if (level != LogLevel::Info)
              fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", text);
      }) {
    // Cleared before the game boots, so that a value from the caller's environment cannot reach
    // it.
    unsetenv("QUORVIL_STORE");
    const bool pictures = !_options.Shots.empty();
    if (pictures) fs::create_directories(_options.Shots);
    // Restart dereferences both for the headset, so VR needs them even when no pictures are
    // wanted.
    if (pictures || _options.Vr || _options.DrawEvery > 0) {
        _display = Display::Open(
            {.Title = "Quorvil", .FullScreen = false, .Width = UnseenSide, .Height = UnseenSide, .Hidden = true});
        _graphics.emplace();
    }
    // The folder lives as long as the stage, so a restarted game finds what the one before it
    // saved.
    if (_options.PlayerFolder.empty()) _options.PlayerFolder = _ownFolder.Path();
    if (_options.Vr) {
        XrRuntime::TestHardware hardware = _options.Hardware;
        if (pictures) hardware.EyeWidth = hardware.EyeHeight = EyePictureSide;
        _body = std::make_unique<HeadsetBody>(_headset.emplace(hardware));
    } else {
        _body = std::make_unique<KeyboardBody>();
    }
    Restart();
}

void Stage::Restart() {
    _world.reset();
    _world.emplace(WorldOptions{
        .DataFolders = _options.DataFolders, .PlayerFolder = _options.PlayerFolder, .Seed = _options.Seed});
    // Each new world gets its headset before the game loads; the constructor has filled _headset
    // by the first call.
    if (_headset) XR::Attach(MakeOpenXrHeadset(*_display, *_graphics));

    QVProjectContext::Load();
    if (World::IsQuitRequested()) throw std::runtime_error("the game did not boot");
    const auto& languages = LocalizationManager::Languages();
    // The setting takes a position in the list, not the enum's value: the third language is passed
    // as 2.
    const auto language = std::ranges::find(languages, _options.Language) - languages.begin();
    QVProjectContext::Resolve<SaveManager>()->SetLanguage(static_cast<int>(language));
}

bool Stage::End() {
    // The world goes before the count is read, so errors logged while the game quits are included.
    _world.reset();
    return _errors == 0;
}

int Stage::ExitCode(bool played) {
    // Kept out of the condition below, since played && End() would skip the shutdown after a
    // failed play.
    const bool ended = End();
    return played && ended ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool Stage::Run(Routine script, float maxSeconds) {
    // The loop stops only at a new error, but the result counts old ones too: after an earlier
    // error, a script still runs and Run still returns false.
    const int errorsBefore = _errors;
    const Tracked owner;
    const Deadline limit(maxSeconds, TimeKind::Real);
    const RoutineHandle running = Routines::Run(&owner, std::move(script));
    while (running.IsRunning() && _errors == errorsBefore && !limit.HasPassed()) Step();

    // Logged, so that it passes through the redirect and counts as an error, which also brings on
    // the failure picture below.
    if (running.IsRunning() && limit.HasPassed())
        Log::Error("still in {} after {} s", Scenes::ActiveName(), maxSeconds);
    if (_headset) {
        if (!XR::IsActive()) Log::Error("the game did not start in VR");
        for (const std::string& complaint : _headset->Complaints()) Log::Error("{}", complaint);
    }
    if (_errors > errorsBefore) {
        // This only asks for the picture. On the flat screen the first step saves it; a headset
        // may not draw that frame, so it gets a second.
        Photograph("failure");
        Step();
        Step();
    }
    return _errors == 0;
}

void Stage::Step() {
    // The runtime says at the start of a frame whether it wants it drawn.
    const int drawnBefore = _headset ? _headset->FramesDrawn : 0;
    // With DrawEvery at 10, frames 0, 10 and 20 are drawn. The test for zero comes first because
    // the remainder would divide by it.
    const bool draws = _options.DrawEvery > 0 && Time::Frame() % _options.DrawEvery == 0;
    if (_headset && (draws || !_wantedPicture.empty())) _headset->FramesToDraw = 1;

    const float seconds = XR::FrameSeconds() > 0 ? XR::FrameSeconds() : _options.FrameSeconds;
    // A stall lasts for one frame, as the exchange clears it. It can only lengthen the frame: with
    // steps of 0.02 s, a stall of 0.5 gives 0.5, and one of 0.01 changes nothing.
    _world->Step(std::max(seconds, std::exchange(_stall, 0)));
    // While nobody wears the headset, this would draw every frame in the window.
    if (XR::IsActive() && (XR::IsMounted() || _headset->FramesToDraw > 0)) XR::DrawFrame();
    if (draws && !_headset) _graphics->Capture(UnseenSide, UnseenSide);

    // In VR the name stays set until the headset has really drawn a frame, however many steps that
    // takes.
    if (!_wantedPicture.empty() && (!_headset || _headset->FramesDrawn > drawnBefore)) SavePicture();
}

void Stage::Photograph(std::string_view name) {
    if (_options.Shots.empty()) return;
    // The count rises with each request, so files sort in the order of play, as in
    // "007_Arena_failure.png". A second request before the save replaces the first.
    _wantedPicture = _options.Shots / fmt::format("{:03}_{}_{}.png", ++_pictures, Scenes::ActiveName(), name);
}

void Stage::SavePicture() {
    // Emptied before the write, so that a failed one is reported once and not tried again on the
    // next frame.
    const fs::path file = std::exchange(_wantedPicture, {});
    const bool saved =
        _headset ? _headset->SaveEyes(file) : _graphics->Capture(PictureWidth, PictureHeight).SavePng(file);
    if (!saved) Log::Error("cannot write {}", file.string());
}

}  // namespace Quorvil::Autoplay
