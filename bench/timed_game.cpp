/*
 * Runs the game frame by frame and reports what each frame costs in processor time and
 * allocations. Frames advance through Step, which meters them, draws off the sound and throws if
 * an error was logged. When Follow runs a script, a time-stamping routine on either side of it
 * tells Step how much time to subtract. The constructor goes no further than the loading screen,
 * so Load has to come before Play or StartFirstWave.
 */
#include "timed_game.h"

#include "autoplay/playing/mission_player.h"
#include "autoplay/playing/progress.h"
#include "core/content/missions.h"
#include "core/context/qv_scene_context.h"
#include "core/scenes/scene_loader.h"
#include "engine/audio/audio_system.h"
#include "match/game_manager.h"
#include "meters.h"

namespace Quorvil::Bench {
namespace {

/// The least that a player spends on the loading screen. The pools fill meanwhile.
constexpr float LoadingScreenSeconds = 2;
constexpr float LongestOpeningSeconds = 120;
constexpr int StartingFrames = 3;
constexpr int FramesPerMix = 8;

}  // namespace

TimedGame::TimedGame(int mission) {
    AudioSystem::SetOutput(_speakers.MakeOutput());
    Autoplay::PrepareProgress(mission, true);
    SceneLoader::SetLevelToLoad(Missions::SceneName(mission));
    Scenes::Load(SceneLoader::LoadingScene);
    StepFor(LoadingScreenSeconds);
}

FrameCost TimedGame::Step() {
    // Cleared first, so that a frame without a script subtracts 0 and not the span of an earlier
    // one.
    _scriptBegan = _scriptEnded = 0;
    const std::uint64_t allocations = Allocations();
    const double start = ThreadSeconds();
    _stage.Step();
    // Only the script's time is taken out; its allocations stay in the count.
    const FrameCost cost{ThreadSeconds() - start - (_scriptEnded - _scriptBegan), Allocations() - allocations};

    // Sound is drawn off after the cost is taken, eight frames' worth at every eighth frame.
    if (Time::Frame() % FramesPerMix == 0) _speakers.Listen(FramesPerMix * FrameSeconds);
    if (_stage.Errors() > 0) throw std::runtime_error("an error was logged in " + Scenes::ActiveName());
    return cost;
}

void TimedGame::StepFor(float seconds) {
    for (int frame = 0; frame < FramesIn(seconds); ++frame) Step();
}

double TimedGame::Load(int mission) {
    const double start = ThreadSeconds();
    Scenes::Load(Missions::SceneName(mission));
    // The load itself happens outside Step, so it is timed here; the starting frames then add
    // their own metered seconds.
    double seconds = ThreadSeconds() - start;
    for (int frame = 0; frame < StartingFrames; ++frame) seconds += Step().Seconds;
    return seconds;
}

void TimedGame::Play(float maxSeconds, const std::function<void(const FrameCost&)>& afterFrame) {
    Autoplay::Person person(_stage);
    Autoplay::MissionPlayer player(person, Autoplay::Skill::Good);
    Follow(player.Play(), maxSeconds, afterFrame);
}

bool TimedGame::Follow(Routine script, float maxSeconds, const std::function<void(const FrameCost&)>& afterFrame) {
    // Routines resume in the order in which they were started, so the outer two bracket the script.
    const Tracked owner;
    Routines::Run(&owner, NoteTime(&_scriptBegan));
    const RoutineHandle playing = Routines::Run(&owner, std::move(script));
    Routines::Run(&owner, NoteTime(&_scriptEnded));

    for (int frame = 0; frame < FramesIn(maxSeconds) && playing.IsRunning(); ++frame) afterFrame(Step());
    return !playing.IsRunning();
}

void TimedGame::StartFirstWave() {
    Autoplay::Person person(_stage);
    Autoplay::MissionPlayer player(person, Autoplay::Skill::Idle);
    const Tracked owner;
    // The costs of these frames are dropped, so the player runs without Follow's time stamps.
    Routines::Run(&owner, player.Play());

    const Deadline limit(LongestOpeningSeconds, TimeKind::Real);
    while (QVSceneContext::Resolve<GameManager>()->CurrentMode.Value() != GameState::Fighting) {
        // Without this limit, an opening that never reaches the fighting would loop for ever.
        if (limit.HasPassed()) throw std::runtime_error("the first wave did not start");
        Step();
    }
}

// Never finishes by itself: it writes one stamp each time its turn comes.
Routine TimedGame::NoteTime(double* time) {
    while (true) {
        *time = ThreadSeconds();
        co_await NextFrame();
    }
}

}  // namespace Quorvil::Bench
