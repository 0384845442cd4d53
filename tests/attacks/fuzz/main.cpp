/*
 * Feeds mutated player files to the game until a time or a number of starts is used up, and keeps
 * those on which it fails. Each input is derived from a corpus and first read in this process,
 * which is quick. If the reading took new branches, or by chance, the game is then started on it
 * in a child. Inputs that showed something new join the corpus and are mutated further.
 */
#include <chrono>

#include <CLI/CLI.hpp>

#include "attacks/fuzz/coverage.h"
#include "attacks/fuzz/mutations.h"
#include "attacks/fuzz/trial.h"
#include "autoplay/playing/progress.h"
#include "autoplay/stage.h"
#include "core/context/qv_project_context.h"
#include "core/save/save_manager.h"
#include "engine/platform/files.h"

namespace Quorvil::Attacks {
namespace {

using namespace Autoplay;

struct Arguments {
    int Seconds = 600;
    int Runs = std::numeric_limits<int>::max();
    std::uint64_t Seed = 1;
    std::filesystem::path Findings = "fuzz-findings";
};

/// The files of a player who has come as far as a mission, with every developers' switch written out.
PlayerFiles RealFiles(int mission) {
    const TemporaryFolder folder;
    const Stage stage({.PlayerFolder = folder.Path()});
    PrepareProgress(mission, true);
    SaveManager& saves = *QVProjectContext::Resolve<SaveManager>();
    for (const char* key : {"quor_vil_nonvr", "receive_damage", "encrypt"}) saves.EditorPrefs().SetInt(key, 1);
    for (const char* key : {"open_all", "ignore_popups"}) saves.EditorPrefs().SetInt(key, 0);
    saves.SetEasterEgg(SaveManager::EasterEggsIds.front());
    return {Files::Read(folder.Path() / "save.json"), Files::Read(folder.Path() / "editor.json")};
}

// Takes the files by value, so the corpus entry stays as it was. At least one mutation is made,
// and each is the last with a chance of one in three, which gives three on average.
PlayerFiles Mutated(PlayerFiles files, Dice& dice) {
    do {
        std::string& text = dice.OneIn(6) ? files.Editor : files.Save;
        dice.OneIn(10) ? MutateBytes(text, dice) : MutateJson(text, dice);
    } while (!dice.OneIn(3));
    return files;
}

/// The corpus is kept plain, so that its structure can still be mutated.
PlayerFiles PerhapsEnciphered(PlayerFiles files, Dice& dice) {
    if (!dice.OneIn(3)) return files;
    std::string& text = dice.OneIn(10) ? files.Editor : files.Save;
    text = JsonPlayerPrefs::Encrypt(text);
    // Damage done after the encryption lands in the enciphered text itself, which mutating the
    // plain text could not bring about.
    if (dice.OneIn(4)) MutateBytes(text, dice);
    return files;
}

bool Fuzz(const Arguments& arguments) {
    constexpr int StartOneIn = 20;  // Of the inputs whose reading showed nothing new.
    constexpr int DeepEvery = 25;

    std::vector corpus{RealFiles(0), RealFiles(2), RealFiles(Missions::Count - 1)};
    const int realOnes = static_cast<int>(corpus.size());
    Dice dice(arguments.Seed);
    Trial trial;
    Coverage coverage;

    int inputs = 0, runs = 0, findings = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(arguments.Seconds);
    for (; runs < arguments.Runs && std::chrono::steady_clock::now() < end; ++inputs) {
        // Most of what is found early is broken beyond repair, so the real files keep a fixed share.
        const PlayerFiles plain = Mutated(dice.OneIn(3) ? corpus[dice.Range(0, realOnes)] : dice.Pick(corpus), dice);
        const PlayerFiles files = PerhapsEnciphered(plain, dice);
        coverage.BeginRun();
        trial.Read(files);
        const bool readAnew = coverage.EndRun();
        // The input still counts, as the loop header raises that number, but it is not a start.
        if (!readAnew && !dice.OneIn(StartOneIn)) continue;

        // Clears what the reading counted, so that the next EndRun judges the start alone.
        coverage.BeginRun();
        if (!trial.Survives(files, ++runs % DeepEvery == 0 ? Trial::Depth::MapAndMission : Trial::Depth::Boot)) {
            const auto folder = arguments.Findings / fmt::format("{}-{}", arguments.Seed, runs);
            // The extra folder level lets the finding's own folder serve as XDG_DATA_HOME.
            files.WriteTo(folder / "quorvil");
            fmt::print("found {}\n", folder.string());
            ++findings;
        } else if (coverage.EndRun() || readAnew) {
            // EndRun stands first in the condition so that it runs even when readAnew is true;
            // otherwise the start's branches would not be marked as seen and would pass for new
            // later.
            corpus.push_back(plain);
        }
    }
    fmt::print("{} inputs, {} starts, {} branches, {} kept, {} findings\n", inputs, runs, coverage.Branches(),
               corpus.size(), findings);
    // Without a single counted branch the run fails too, since a build without the instrumentation
    // would be searching blindly.
    return findings == 0 && coverage.Branches() > 0;
}

}  // namespace
}  // namespace Quorvil::Attacks

int main(int argc, char** argv) try {
    Quorvil::Attacks::Arguments arguments;
    CLI::App app("Starts Quorvil on mutated saves, guided by coverage. Succeeds if it starts on all without an error.");
    app.add_option("--seconds", arguments.Seconds, "Stop after this long");
    app.add_option("--runs", arguments.Runs, "Stop after this many starts");
    app.add_option("--seed", arguments.Seed, "For the mutations");
    app.add_option("--findings", arguments.Findings, "Each gets a folder in this one, to be used as XDG_DATA_HOME");
    CLI11_PARSE(app, argc, argv);
    return Quorvil::Attacks::Fuzz(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
