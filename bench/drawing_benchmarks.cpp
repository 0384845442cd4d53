/*
 * Measures what needs a window: the heaviest view of a mission, frames of a staged fight, and the
 * loading of levels with their first picture. Each benchmark opens a screen, starts a game against
 * it and reports its own manual time. The time is the thread's processor time, but for the fight's
 * frames, which go by the wall clock.
 */
#include "benchmarks.h"
#include "core/context/qv_project_context.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "match/spawning/creep_factory.h"
#include "meters.h"
#include "screen.h"
#include "steady_fight.h"

namespace Quorvil::Bench {
namespace {

/// An eye as wide as a headset's: where the player looks, and at the map's middle from far out on each of four sides.
std::vector<View> ViewsToTry() {
    // The tangent of half the angle of view: 1.3 is about 52 degrees to each side, so 105 across.
    constexpr float EyeTangent = 1.3f;
    constexpr Vec3 FarOut{0, 3, -8};

    View eye = Camera::Main()->ViewFor({0, SmallSide, SmallSide});
    eye.Tangents = {-EyeTangent, EyeTangent, -EyeTangent, EyeTangent};
    std::vector views{eye};
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // Turning about the vertical keeps the height of 3 and the distance of 8, and the negated
        // position then looks back at the origin.
        eye.Position = Euler(0, yaw, 0) * FarOut;
        eye.Rotation = LookRotation(-eye.Position);
        views.push_back(eye);
    }
    return views;
}

/// Seconds of processor time.
struct LoadCost {
    double Loading = 0;
    double Drawing = 0;  ///< The first picture, for which the land and the models are built.

    double Total() const { return Loading + Drawing; }
};

// The picture before the load is drawn outside both times, so what a new game needs for its very
// first frame is not charged to the level. The game is torn down after the second time is read.
LoadCost LoadAndShow(int mission, Screen& screen) {
    TimedGame game(mission);
    screen.Show();
    const double loading = game.Load(mission);
    const double start = ThreadSeconds();
    screen.Show();
    return {loading, ThreadSeconds() - start};
}

}  // namespace

void WorstView(benchmark::State& state, const Extent& extent) {
    constexpr int FramesPerLook = TimedGame::FramesIn(20);
    constexpr int MoreCreeps = 5;

    const auto mission = static_cast<int>(state.range(0));
    // Declared ahead of the game, so that it is destroyed after it.
    Screen screen(SmallSide, SmallSide);
    TimedGame game(mission);
    game.Load(mission);
    screen.Show();  // The level's own shadows are drawn once, behind the fade.

    DrawCounters worst;
    int mostCreeps = 0;
    const auto look = [&](const FrameCost&) {
        const int creeps = QVProjectContext::Resolve<CreepFactory>()->SpawnedCount();
        // Looks are costly, so one is taken only when the crowd has clearly grown or a regular
        // interval is up. With a record of 12 creeps, 16 wait for the interval and 17 are looked
        // at immediately.
        if (creeps < mostCreeps + MoreCreeps && Time::Frame() % FramesPerLook != 0) return;
        mostCreeps = std::max(mostCreeps, creeps);
        for (const View& view : ViewsToTry()) {
            screen.Device.Draw({&view, 1});
            // The two maxima are kept apart and may come from different views or moments.
            worst.DrawCalls = std::max(worst.DrawCalls, screen.Device.Counters().DrawCalls);
            worst.Triangles = std::max(worst.Triangles, screen.Device.Counters().Triangles);
        }
    };
    for ([[maybe_unused]] auto iteration : state) {
        const double start = ThreadSeconds();
        // The time covers the play together with the looks taken during it.
        game.Play(extent.PlaySeconds, look);
        state.SetIterationTime(ThreadSeconds() - start);
    }
    state.counters["draw_calls"] = worst.DrawCalls;
    state.counters["triangles"] = worst.Triangles;
    state.counters["creeps"] = mostCreeps;
}

void SoftwareFrame(benchmark::State& state, const Extent& extent) {
    constexpr int Creeps = 64;

    Screen screen(1280, 720);
    TimedGame game(extent.FightMission);
    SteadyFight fight(game, extent.FightMission, Creeps, extent.WarmUpSeconds);
    Graphics::SetQualityLevel(0);
    // The first picture at the new quality level is drawn before any clock starts.
    screen.Show();

    const double processStart = ProcessSeconds();
    for ([[maybe_unused]] auto iteration : state) {
        const double start = WallSeconds();
        fight.Step();
        screen.Show();
        state.SetIterationTime(WallSeconds() - start);
    }
    const auto frames = static_cast<double>(state.iterations());
    // As a rate, the count is divided by the measured time: 60 frames in 2 seconds give 30.
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    // This sums all threads, so it can exceed the frame's wall time.
    state.counters["all_cores_ms"] = Milliseconds(ProcessSeconds() - processStart) / frames;
    state.counters["triangles"] = screen.Device.Counters().Triangles;
}

void LoadLevel(benchmark::State& state, const Extent& extent) {
    Screen screen(SmallSide, SmallSide);
    // A software renderer turns shaders into code only as they first draw, which a loading screen cannot forestall.
    state.counters["first_ever_ms"] = Milliseconds(LoadAndShow(extent.Missions.front(), screen).Total());

    for ([[maybe_unused]] auto iteration : state) {
        LoadCost slowest;
        for (const int mission : extent.Missions) {
            const LoadCost cost = LoadAndShow(mission, screen);
            // A tie goes to the later mission. The counter below is set along with `slowest`, so
            // both tell of the same mission.
            if (cost.Total() < slowest.Total()) continue;
            slowest = cost;
            state.counters["mission"] = mission;
        }
        state.counters["first_draw_ms"] = Milliseconds(slowest.Drawing);
        state.SetIterationTime(slowest.Total());
    }
}

}  // namespace Quorvil::Bench
