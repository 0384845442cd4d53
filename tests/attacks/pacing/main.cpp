/*
 * Plays each chosen mission at four paces with a competent player while a watchdog looks for
 * faults in movement and waves. Every game gets its own stage, built from the same seed, so the
 * paces differ in frame time and stalls alone. A game that fails does not keep the rest from being
 * played, but it decides the exit code.
 */
#include <numeric>

#include <CLI/CLI.hpp>

#include "attacks/dice.h"
#include "attacks/pacing/watchdog.h"
#include "autoplay/playing/mission_player.h"
#include "autoplay/playing/progress.h"
#include "core/content/missions.h"
#include "engine/scene/scenes.h"

namespace Quorvil::Attacks {
namespace {

using namespace Autoplay;

struct Pace {
    int FramesASecond;
    bool Stalls;
};

constexpr Pace Paces[] = {{20, false}, {72, false}, {144, false}, {72, true}};
constexpr float LongestMissionSeconds = 60 * 60;

// Stalls after waits of 0 to 6 seconds, about 3 on average. Its own dice, seeded from the stage,
// repeat the same waits in each run. It has no end, and runs on behalf of the watchdog.
Routine KeepStalling(Stage& stage) {
    Dice dice(stage.Seed());
    while (true) {
        co_await Seconds(dice.Range(0.0f, 6.0f));
        stage.Stall(1);
    }
}

bool Play(int mission, Pace pace, std::uint64_t seed) {
    // At 20 frames a second, each frame takes 0.05 seconds.
    Stage stage({.Seed = seed, .FrameSeconds = 1.0f / static_cast<float>(pace.FramesASecond)});
    PrepareProgress(mission, true);
    Scenes::Load(Missions::SceneName(mission));

    // Comes after the stage and the scene, as its constructor subscribes to the world and to the
    // creep factory.
    Watchdog watchdog;
    if (pace.Stalls) Routines::Run(&watchdog, KeepStalling(stage));
    Person person(stage);
    MissionPlayer player(person, Skill::Good);
    const bool sound = stage.Run(player.Play(), LongestMissionSeconds);

    fmt::print("1/{}{} {} creeps={} shots={} standstill={:.1f} wave={:.0f}{}\n", pace.FramesASecond,
               pace.Stalls ? "+stalls" : "", player.Result().Line(), watchdog.CreepsSeen, watchdog.ShotsSeen,
               watchdog.LongestStandstill, watchdog.LongestWave, sound ? "" : " FAILED");
    std::fflush(stdout);
    return sound;
}

}  // namespace
}  // namespace Quorvil::Attacks

int main(int argc, char** argv) try {
    using namespace Quorvil;
    // Holds 0 to Count - 1 unless missions are named, which then replace the list.
    std::vector<int> missions(Missions::Count);
    std::iota(missions.begin(), missions.end(), 0);
    std::uint64_t seed = 1;
    CLI::App app("Plays missions at 20, 72 and 144 frames a second, and with stalls. Won or lost, each must be sound.");
    app.add_option("missions", missions, "By default all")->check(CLI::Range(0, Missions::Count - 1));
    app.add_option("--seed", seed, "The same seed plays the same games");
    CLI11_PARSE(app, argc, argv);

    bool passed = true;
    for (const int mission : missions) {
        // Unlike &&, this still calls Play after a failure.
        for (const Attacks::Pace pace : Attacks::Paces) passed &= Attacks::Play(mission, pace, seed);
    }
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
