/*
 * Sets up a stage from the command line, lets a simulated player play one mission, the campaign or
 * a tour of the screens, and turns the outcome into the exit code. Each mode hands routines to
 * Stage::Run together with a time limit. A single mission and the campaign share
 * PlayRunningMission and differ in how they get there: one loads the scene directly, the other
 * goes through the menus.
 */
#include <CLI/CLI.hpp>

#include "autoplay/menus/navigator.h"
#include "autoplay/menus/tour.h"
#include "autoplay/playing/mission_player.h"
#include "autoplay/playing/progress.h"
#include "core/content/missions.h"
#include "engine/scene/scenes.h"

namespace Quorvil::Autoplay {
namespace {

constexpr float LongestMissionSeconds = 30 * 60;
constexpr float LongestMenuSeconds = 5 * 60;
constexpr int LastMission = Missions::Count - 1;

struct Arguments {
    StageOptions Options;
    int Mission = 0;
    bool Campaign = false;
    bool Tour = false;
    int Until = LastMission;
    Skill Player = Skill::Good;
    bool NoUpgrades = false;
    bool Verbose = false;
};

// Expects the mission's scene to be running already. Success needs both a run that Stage::Run
// accepts and a won mission, so a mission that is lost in good order still returns false.
bool PlayRunningMission(Stage& stage, const Arguments& arguments) {
    Person person(stage);
    MissionPlayer player(person, arguments.Player);
    const bool sound = stage.Run(player.Play(), LongestMissionSeconds);
    if (arguments.Verbose) {
        for (const WaveReport& wave : player.Result().Reports) fmt::print("{}\n", wave.Line());
    }
    // Printed for a failed run too, and flushed so that the line is out before the next mission
    // starts, even when the output goes to a pipe.
    fmt::print("{}\n", player.Result().Line());
    std::fflush(stdout);
    return sound && player.Result().Won;
}

bool PlayMission(Stage& stage, const Arguments& arguments) {
    // Progress comes before the load, so that the scene starts from it.
    PrepareProgress(arguments.Mission, !arguments.NoUpgrades);
    Scenes::Load(Missions::SceneName(arguments.Mission));
    return PlayRunningMission(stage, arguments);
}

// The order matters: the guide and the purchases both start on the bare map, and the guide may
// have to be finished before the next mission opens.
Routine GoToMission(Navigator& navigator, int mission, bool buyUpgrades) {
    co_await navigator.ReachMap();
    co_await navigator.FollowGuide();
    if (buyUpgrades) co_await navigator.SpendPoints();
    co_await navigator.Enter(mission);
}

bool PlayCampaign(Stage& stage, const Arguments& arguments) {
    Scenes::Load(std::string(Navigator::FirstScene));
    Person person(stage);
    Navigator navigator(person);
    // The bound is inclusive: --until 2 plays missions 0, 1 and 2. The first failure ends the
    // campaign, since later missions build on the wins before them.
    for (int mission = 0; mission <= arguments.Until; ++mission) {
        if (!stage.Run(GoToMission(navigator, mission, !arguments.NoUpgrades), LongestMenuSeconds)) return false;
        if (!PlayRunningMission(stage, arguments)) return false;
    }
    // Only the last mission leads to the ending; after an earlier one the run still has to get
    // from the result panel back to the map.
    return stage.Run(arguments.Until == LastMission ? navigator.WatchEnding() : navigator.ReachMap(),
                     LongestMenuSeconds);
}

bool TakeTour(Stage& stage) {
    Tour tour(stage);
    // The whole tour, with the missions played in it, shares the limit of one mission, 1800
    // seconds.
    return stage.Run(tour.Go(), LongestMissionSeconds);
}

void Declare(CLI::App& app, Arguments& arguments) {
    const std::map<std::string, Skill> players{{"good", Skill::Good},
                                               {"casual", Skill::Casual},
                                               {"towers", Skill::TowersOnly},
                                               {"gun", Skill::GunOnly},
                                               {"idle", Skill::Idle}};
    const std::map<std::string, Language> languages{{"English", Language::English},
                                                    {"Russian", Language::Russian},
                                                    {"German", Language::German},
                                                    {"Spanish", Language::Spanish},
                                                    {"ChineseSimplified", Language::ChineseSimplified}};

    // Exactly one of the three modes has to be given, which is why main can take a missing
    // --campaign and --tour to mean --mission.
    CLI::App* what = app.add_option_group("What to play")->require_option(1);
    what->add_option("--mission", arguments.Mission, "One mission, after one-star wins of those before it")
        ->check(CLI::Range(0, LastMission));
    CLI::Option* campaign =
        what->add_flag("--campaign", arguments.Campaign, "Every mission in order, from no save and through the menus");
    what->add_flag("--tour", arguments.Tour, "Every screen, with a check of each text that it shows");

    app.add_option("--until", arguments.Until, "End the campaign after this mission")
        ->check(CLI::Range(0, LastMission))
        ->needs(campaign);
    // The transformer swaps the typed name for its enum value and rejects others; its own
    // description is blanked because the help text here already names the choices.
    app.add_option("--player", arguments.Player,
                   "good; casual; towers or gun, who use nothing else; idle, who only starts waves")
        ->transform(CLI::CheckedTransformer(players).description(""));
    app.add_flag("--no-upgrades", arguments.NoUpgrades, "Leave the skill points unspent");
    app.add_flag("--verbose", arguments.Verbose, "Print a line for each wave");
    app.add_flag("--vr", arguments.Options.Vr, "Play with head and hands, through the test runtime");
    app.add_option("--seed", arguments.Options.Seed, "The same seed plays the same game");
    app.add_option("--language", arguments.Options.Language, "English, Russian, German, Spanish or ChineseSimplified")
        ->transform(CLI::CheckedTransformer(languages).description(""));
    app.add_option("--shots", arguments.Options.Shots, "Save pictures into this folder");
}

}  // namespace
}  // namespace Quorvil::Autoplay

// The try covers the whole body, so a throw from setup or play becomes a message and a failing
// exit code. The stage has been destroyed by the time the handler runs.
int main(int argc, char** argv) try {
    using namespace Quorvil::Autoplay;
    Arguments arguments;
    CLI::App app("Plays Quorvil through its input devices. Succeeds if every mission is won and no error is logged.");
    Declare(app, arguments);
    // Returns from main here when parsing fails or help is asked for, before a stage exists.
    CLI11_PARSE(app, argc, argv);

    Stage stage(arguments.Options);
    const auto play = arguments.Campaign ? PlayCampaign : PlayMission;
    const bool passed = arguments.Tour ? TakeTour(stage) : play(stage, arguments);
    return stage.ExitCode(passed);
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
