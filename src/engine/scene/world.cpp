/*
 * Owns the engine's systems and drives them through each frame in a fixed order, from time and
 * scene switch through physics and updates to destruction and drawing. Systems are made on first
 * use and found through static slot numbers that index the current world's pointers. Tear-down
 * takes scene objects first, then assets, then systems, with the world still reachable throughout.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/assets/asset_library.h"
#include "engine/base/random.h"
#include "engine/platform/files.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_switcher.h"
#include "engine/scene/timer_queue.h"

namespace Engine {

Time::State Time::Current;

World::World(WorldOptions options) : _options(std::move(options)) {
    if (Current) throw std::logic_error("there is a world already");
    if (_options.DataFolders.empty()) _options.DataFolders = Files::InstalledDataFolders();
    Current = this;
    Time::Current = {};
    Random::Seed(_options.Seed);
}

World::~World() {
    _shuttingDown = true;
    Get<SceneGraph>().DestroyEverything();
    Get<RoutineScheduler>().Clear();
    // Assets go before the systems that may hold their device resources.
    Get<SceneSwitcher>().Clear();
    Get<AssetLibrary>().Clear();
    while (!_systems.empty()) {
        // Taken off the list before it is destroyed, because its destructor may make another
        // system through Get; the loop then picks that one up too.
        auto [slot, system] = std::move(_systems.back());
        _systems.pop_back();
        system.reset();
        _slots[slot] = nullptr;
    }
    Current = nullptr;
}

void World::Step(float seconds) {
    Lifecycle& lifecycle = Get<Lifecycle>();
    RoutineScheduler& routines = Get<RoutineScheduler>();

    _inFrame = true;
    AdvanceTime(seconds);
    Get<SceneSwitcher>().Advance();
    On(Phase::Input).Emit();
    RunPhysicsSteps();
    lifecycle.RunStarts();
    On(Phase::Pointers).Emit();
    lifecycle.Run(Lifecycle::Step::Frame);
    routines.ResumeAll(false);
    Get<TimerQueue>().FireDue();
    On(Phase::Tweens).Emit();
    On(Phase::Followers).Emit();
    On(Phase::Animators).Emit();
    lifecycle.Run(Lifecycle::Step::Late);
    On(Phase::Effects).Emit();
    routines.ResumeAll(true);
    Get<SceneGraph>().DestroyDoomed();
    On(Phase::Audio).Emit();
    On(Phase::Drawing).Emit();
    _inFrame = false;
}

void World::AdvanceTime(float seconds) {
    Time::State& time = Time::Current;
    ++time.Frame;
    // With a MaxDelta of 0.1 and a scale of 0.5, a frame of 0.5 s gives a RealDelta of 0.1 and a
    // Delta of 0.05. Now gains 0.05, but RealNow the full 0.5.
    time.RealDelta = Clamp(seconds, 0.0f, time.MaxDelta);
    time.Delta = time.RealDelta * time.Scale;
    time.RealNow += seconds;
    time.Now += time.Delta;
}

void World::RunPhysicsSteps() {
    // Without it, rounding would drop a step from frames that are a whole number of steps long.
    constexpr double Slack = 1e-6;

    Time::State& time = Time::Current;
    // Makes Time::Delta read as the step's length while steps run; it is put back below for the
    // rest of the frame.
    const float frameDelta = std::exchange(time.Delta, time.PhysicsStep);
    // The remainder carries over: with frames of 1/72 s and steps of 1/90 s, three frames run one
    // step each and the fourth runs two.
    for (_unsteppedTime += frameDelta; _unsteppedTime + Slack >= time.PhysicsStep; _unsteppedTime -= time.PhysicsStep) {
        Get<Lifecycle>().Run(Lifecycle::Step::Physics);
        On(Phase::Triggers).Emit();
    }
    time.Delta = frameDelta;
}

World& World::Active() {
    if (!Current) throw std::logic_error("there is no world");
    return *Current;
}

void* World::Keep(std::size_t slot, std::shared_ptr<void> system) {
    World& world = Active();
    if (slot >= world._slots.size()) world._slots.resize(slot + 1);
    world._slots[slot] = system.get();
    // A system whose constructor asks for another is stored after that one, and so is destroyed
    // before it.
    return world._systems.emplace_back(slot, std::move(system)).second.get();
}

Signal<>& World::On(Phase phase) {
    return Active()._phases[static_cast<int>(phase)];
}

const WorldOptions& World::Options() {
    return Active()._options;
}

bool World::IsInFrame() {
    return Active()._inFrame;
}

void World::Quit(int exitCode) {
    World& world = Active();
    world._quitRequested = true;
    // The first code other than 0 stays: after calls with 0, 3 and 5 it is 3.
    if (world._exitCode == 0) world._exitCode = exitCode;
}

bool World::IsQuitRequested() {
    return Active()._quitRequested;
}

int World::ExitCode() {
    return Active()._exitCode;
}

bool World::IsShuttingDown() {
    return Active()._shuttingDown;
}

}  // namespace Engine
