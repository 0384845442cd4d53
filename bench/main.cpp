/*
 * Registers the benchmarks in a full or a brief extent and runs those that the command line
 * selects. The same executable also serves as the child of `Launch`: given that argument, it shows
 * a frame and never gets as far as registering.
 */
#include <cstdlib>
#include <numeric>

#include "benchmarks.h"
#include "core/content/missions.h"
#include "timed_game.h"

namespace Quorvil::Bench {
namespace {

constexpr int FightMission = 29;

Extent FullExtent() {
    std::vector<int> missions(Missions::Count);
    // Fills in every mission from 0 to `Count` - 1.
    std::iota(missions.begin(), missions.end(), 0);
    return {.Missions = missions,
            .FightMission = FightMission,
            .PlaySeconds = 30 * 60,
            .WarmUpSeconds = 45,
            .FightFrames = TimedGame::FramesIn(30),
            .DrawnFrames = 60};
}

/// Enough to show that everything runs.
Extent BriefExtent() {
    return {.Missions = {1},
            .FightMission = FightMission,
            .PlaySeconds = 25,
            .WarmUpSeconds = 1,
            .FightFrames = TimedGame::FramesIn(1),
            .DrawnFrames = 2};
}

// The library keeps its own copy of the extent with each benchmark, so a temporary will do. The
// fixed iterations stop it from choosing a number by itself, and the manual time makes it report
// what each benchmark sets.
void Register(const Extent& extent) {
    const auto add = [&](const char* name, void (*function)(benchmark::State&, const Extent&), int iterations = 1) {
        return benchmark::RegisterBenchmark(name, function, extent)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations);
    };
    add("Memory", Memory);  // First, while the process holds nothing else.
    // Each `Arg` makes a run of its own, here with 64 and with 256 creeps.
    add("Fight", Fight, extent.FightFrames)->Arg(64)->Arg(256);
    add("Floor", Floor, extent.FightFrames)->Arg(64)->Arg(256);
    for (const int mission : extent.Missions) add("SlowestFrame", SlowestFrame)->Arg(mission);
    for (const int mission : extent.Missions) add("WorstView", WorstView)->Arg(mission);
    add("MenuFrame", MenuFrame);
    add("SoftwareFrame", SoftwareFrame, extent.DrawnFrames);
    add("LoadLevel", LoadLevel);
    add("Launch", Launch, 3);
}

void PrintHelp() {
    fmt::print("quorvil-bench [--brief], with Google Benchmark's options:\n");
    benchmark::PrintDefaultHelp();
}

}  // namespace
}  // namespace Quorvil::Bench

int main(int argc, char** argv) try {
    using namespace Quorvil::Bench;
    // Takes the library's own options out of `argv`, so the count below sees only what is left.
    benchmark::Initialize(&argc, argv, PrintHelp);
    const std::string_view argument = argc == 2 ? argv[1] : "";
    if (argument == FirstFrameArgument) ShowFirstFrame();
    const bool brief = argument == "--brief";
    // The library does not know `--brief` and would report it, so the check is skipped then. With
    // a second leftover argument, `argument` is empty and both are reported.
    if (!brief && benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    Register(brief ? BriefExtent() : FullExtent());
    // A filter that matches nothing counts as a failure.
    const bool ranAny = benchmark::RunSpecifiedBenchmarks() > 0;
    benchmark::Shutdown();
    return ranAny ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
