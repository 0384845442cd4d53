#include <numeric>

#include "benchmarks.h"
#include "meters.h"
#include "timed_game.h"

namespace Quorvil::Bench {
namespace {

/// The processor time of each frame of a mission, in a game that has only just been started.
std::vector<double> PlayAndTime(int mission, float maxSeconds) {
    TimedGame game(mission);
    game.Load(mission);
    std::vector<double> frames;
    game.Play(maxSeconds, [&](const FrameCost& cost) { frames.push_back(cost.Seconds); });
    return frames;
}

/// Plays the opening of every mission, and gives the most memory that was resident at the end of one.
double PlayOpenings(TimedGame& game, const Extent& extent) {
    constexpr float OpeningSeconds = 45;

    double most = 0;
    for (const int mission : extent.Missions) {
        game.Load(mission);
        game.Play(std::min(OpeningSeconds, extent.PlaySeconds), [](const FrameCost&) {});
        most = std::max(most, ResidentMegabytes());
    }
    return most;
}

}  // namespace

void SlowestFrame(benchmark::State& state, const Extent& extent) {
    const auto mission = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        // Both plays are alike frame for frame, so what is slow in only one of them was the machine's doing.
        std::vector<double> frames = PlayAndTime(mission, extent.PlaySeconds);
        const std::vector<double> again = PlayAndTime(mission, extent.PlaySeconds);
        if (again.size() != frames.size()) throw std::runtime_error("the same seed played two different games");
        std::ranges::transform(frames, again, frames.begin(), [](double a, double b) { return std::min(a, b); });

        const auto slowest = std::ranges::max_element(frames);
        const auto count = static_cast<double>(frames.size());
        state.SetIterationTime(*slowest);
        state.counters["frame"] = static_cast<double>(slowest - frames.begin());
        state.counters["frames"] = count;
        state.counters["mean_ms"] = Milliseconds(std::reduce(frames.begin(), frames.end()) / count);
    }
}

void Memory(benchmark::State& state, const Extent& extent) {
    for ([[maybe_unused]] auto iteration : state) {
        const double start = ThreadSeconds();
        TimedGame game(extent.Missions.back());
        // The first round meets every asset. Whatever a later one adds would go on for ever.
        for (const char* round : {"round1_MB", "round2_MB", "round3_MB"}) {
            state.counters[round] = PlayOpenings(game, extent);
        }
        state.SetIterationTime(ThreadSeconds() - start);
    }
}

}  // namespace Quorvil::Bench
