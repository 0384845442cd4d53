/*
 * Plays a number of rounds, each a fresh player with a seed and a save folder of their own, and
 * reports which failed. Within a round, a stage and a monkey are built anew after each exit from
 * the game, while the dice and the folder carry on until the time is used up. Event counts, hours
 * and failures gather in one total across the rounds, and the exit code depends on the failures.
 */
#include <CLI/CLI.hpp>

#include "attacks/monkey/monkey.h"
#include "autoplay/playing/progress.h"
#include "core/content/missions.h"
#include "engine/scene/scenes.h"

namespace Quorvil::Attacks {
namespace {

using namespace Autoplay;

struct Arguments {
    StageOptions Options;
    int Rounds = 1;
    float Seconds = 600;
    bool Verbose = false;
};

struct Totals {
    Tally Events;
    double Seconds = 0;
    int Failures = 0;
};

std::string FirstScene(Dice& dice, int mission) {
    constexpr const char* Others[] = {"Intro", "MainMenu", "Missions", "Cutscene_4"};
    return dice.OneIn(3) ? dice.Pick(Others) : Missions::SceneName(mission);
}

/// One player's time with the game, who starts it again whenever they have quit it. The seed decides everything.
bool PlayRound(const Arguments& arguments, Totals& totals) {
    constexpr float FrameRates[] = {20, 60, 72, 144};
    constexpr const char* Headsets[] = {"Oculus Quest", "Oculus Quest2", "Another headset"};
    constexpr float Overtime = 600;

    // The draws below come in a fixed order, so a new one put between them changes what every seed
    // plays.
    Dice dice(arguments.Options.Seed);
    // Outlives the stages in the loop, so the save is still there when the player starts the game
    // again.
    const TemporaryFolder folder;
    StageOptions options = arguments.Options;
    options.PlayerFolder = folder.Path();
    options.FrameSeconds = 1 / dice.Pick(FrameRates);
    options.Hardware.SystemName = dice.Pick(Headsets);
    const int mission = dice.Range(0, Missions::Count);

    // Only the first pass prepares progress and may begin anywhere; later ones start at the intro
    // with the time that is left. After 200 of 600 seconds, the monkey gets 400.
    for (float played = 0; played < arguments.Seconds;) {
        Stage stage(options);
        if (played == 0) PrepareProgress(mission, !dice.OneIn(4));
        // Declared after the stage it refers to, and so destroyed before it.
        Monkey monkey(stage, dice, totals.Events, arguments.Verbose);
        Scenes::Load(played == 0 ? FirstScene(dice, mission) : "Intro");
        // The limit lies at least 600 seconds beyond the romp's own time, which leaves room for
        // its last trip to the map.
        const bool sound = stage.Run(monkey.Romp(arguments.Seconds - played), arguments.Seconds + Overtime);
        // Adds the whole clock reading, which counts on a clock that starts again with each stage.
        played += Time::RealNow();
        totals.Seconds += Time::RealNow();
        // Adds 0 or 1, and creates the entry even when nobody quits. It stands before the return,
        // so failed passes count too.
        totals.Events["exits"] += World::IsQuitRequested();
        if (!sound) return false;
    }
    return true;
}

}  // namespace
}  // namespace Quorvil::Attacks

int main(int argc, char** argv) try {
    using namespace Quorvil::Attacks;
    Arguments arguments;
    CLI::App app("Plays Quorvil at random. Succeeds if no error is logged and the missions map can always be reached.");
    app.add_option("--seed", arguments.Options.Seed, "Of the first round; each further round takes the next");
    app.add_option("--rounds", arguments.Rounds, "How many players, each with a save of their own");
    app.add_option("--seconds", arguments.Seconds, "The game time of a round");
    app.add_flag("--vr", arguments.Options.Vr, "Play with head and hands, through the test runtime");
    app.add_option("--draw-every", arguments.Options.DrawEvery, "Draw one frame in so many");
    app.add_option("--shots", arguments.Options.Shots, "Save pictures, also of a failure, into this folder");
    app.add_flag("--verbose", arguments.Verbose, "Say what happens when");
    // Returns from main by itself after a request for help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    Totals totals;
    // The seed moves on with the round, so the seed printed below is the one that replays that
    // round.
    for (int round = 0; round < arguments.Rounds; ++round, ++arguments.Options.Seed) {
        const bool passed = PlayRound(arguments, totals);
        totals.Failures += !passed;
        fmt::print("seed {} {}; {:.2f} hours so far\n", arguments.Options.Seed, passed ? "passed" : "FAILED",
                   totals.Seconds / 3600);
        std::fflush(stdout);
    }
    for (const auto& [what, count] : totals.Events) fmt::print("{:7} {}\n", count, what);
    return totals.Failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
