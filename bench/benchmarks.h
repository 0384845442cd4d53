#pragma once

#include <vector>

#include <benchmark/benchmark.h>

/// docs/performance.md says what each of these measures and what it must reach.
namespace Quorvil::Bench {

/// How much is measured.
struct Extent {
    std::vector<int> Missions;
    int FightMission = 0;     ///< Where fights are staged.
    float PlaySeconds = 0;    ///< The most of a mission that is played.
    float WarmUpSeconds = 0;  ///< Of a staged fight, before it is measured.
    int FightFrames = 0;
    int DrawnFrames = 0;
};

// Without a display. The argument is the number of creeps for the first two, and the mission for `SlowestFrame`.
void Fight(benchmark::State& state, const Extent& extent);
void Floor(benchmark::State& state, const Extent& extent);
void SlowestFrame(benchmark::State& state, const Extent& extent);
void Memory(benchmark::State& state, const Extent& extent);

// With a display. The argument of `WorstView` is the mission.
void WorstView(benchmark::State& state, const Extent& extent);
void MenuFrame(benchmark::State& state, const Extent& extent);
void SoftwareFrame(benchmark::State& state, const Extent& extent);
void LoadLevel(benchmark::State& state, const Extent& extent);
void Launch(benchmark::State& state, const Extent& extent);

/// `Launch` starts this program anew with this argument, upon which it must call `ShowFirstFrame`.
inline constexpr const char* FirstFrameArgument = "--first-frame";
/// Starts the game as its own `main` does, and ends the process as soon as a frame is on the screen.
[[noreturn]] void ShowFirstFrame();

}  // namespace Quorvil::Bench
