/*
 * Times a staged fight against a bare copy of itself, and that copy alone. `Fight` alternates
 * turns of the game with equally long turns of the floor and reports the ratio of their sums,
 * while `Floor` builds the same fight only to copy it and then leaves it standing. The floor is
 * copied after the fight's own warm-up and gets a further one before anything is measured.
 */
#include "bare_floor.h"
#include "benchmarks.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/path_follower.h"
#include "engine/scene/scene_graph.h"

namespace Quorvil::Bench {
namespace {

/// In which the crowd finds its paths and Bullet its pairs.
constexpr float FloorWarmUpSeconds = 2;

void WarmUp(BareFloor& floor) {
    for (int frame = 0; frame < TimedGame::FramesIn(FloorWarmUpSeconds); ++frame) floor.Step();
}

/// What shows that the fight is a real one.
void Describe(const SteadyFight& fight, benchmark::State& state) {
    // Game time, not processor time, so the rates below are per second of play.
    const double seconds = static_cast<double>(state.iterations()) * TimedGame::FrameSeconds;
    double speeds = 0;
    for (const SteadyFight::Walker& walker : fight.Walkers()) {
        // A walker without a creep counts as standing still: nine creeps at 2 and one missing give
        // 1.8.
        if (walker.Creep) speeds += Length(walker.Creep->Agent->Velocity());
    }
    state.counters["speed"] = speeds / static_cast<double>(fight.Walkers().size());
    state.counters["towers"] = fight.EngagedTowers();
    state.counters["hits/s"] = fight.Hits / seconds;
    state.counters["deaths/s"] = fight.Deaths / seconds;
    state.counters["sounds"] =
        static_cast<double>(std::ranges::count_if(Scenes::FindAll<AudioSource>(), &AudioSource::IsPlaying));
}

}  // namespace

void Fight(benchmark::State& state, const Extent& extent) {
    TimedGame game(extent.FightMission);
    SteadyFight fight(game, extent.FightMission, static_cast<int>(state.range(0)), extent.WarmUpSeconds);
    BareFloor floor(fight);
    WarmUp(floor);

    // The fight has been counting since before its warm-up, so both start afresh here.
    fight.Hits = fight.Deaths = 0;
    const std::uint64_t objectsBefore = World::Get<SceneGraph>().ObjectsMade();
    FrameCost total;
    double floorSeconds = 0;
    int frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const FrameCost cost = fight.Step();
        state.SetIterationTime(cost.Seconds);
        total.Seconds += cost.Seconds;
        total.Allocations += cost.Allocations;

        // In turns, so that both meet the same load on the machine, and long ones, so that both have warm caches.
        constexpr int FramesPerTurn = TimedGame::FramesIn(1);
        // The floor runs only after a full turn of the fight. The iterations must therefore be a
        // whole number of turns, or `over_floor` would compare unequal numbers of frames. With
        // less than one turn the floor's sum would stay zero.
        if (++frames % FramesPerTurn != 0) continue;
        for (int frame = 0; frame < FramesPerTurn; ++frame) floorSeconds += floor.Step();
    }

    // Floor time enters only here, as the iterations report the fight's frames alone.
    state.counters["over_floor"] = total.Seconds / floorSeconds;
    state.counters["allocations"] = static_cast<double>(total.Allocations) / frames;
    state.counters["objects_made"] = static_cast<double>(World::Get<SceneGraph>().ObjectsMade() - objectsBefore);
    Describe(fight, state);
}

void Floor(benchmark::State& state, const Extent& extent) {
    TimedGame game(extent.FightMission);
    const SteadyFight fight(game, extent.FightMission, static_cast<int>(state.range(0)), extent.WarmUpSeconds);
    BareFloor floor(fight);
    WarmUp(floor);

    for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(floor.Step());

    state.counters["speed"] = floor.MeanSpeed();
    state.counters["triggers"] = floor.TriggerCount();
    // These pairs are those of the very last pass, not a mean.
    state.counters["pairs"] = floor.PairCount();
}

}  // namespace Quorvil::Bench
