/*
 * Kills the game while it saves and checks that the next start finds the progress from before the
 * deed or from after it, and no mixture. Attack first lets the deed finish once, to count the
 * steps of its writing and to learn both outcomes. It then repeats the deed from the same save,
 * killing it at steps spread over that count. The deeds run in children under WriteTracer, while
 * ProgressIn starts the game in this process and turns what it finds into a text to compare.
 */
#include <CLI/CLI.hpp>

#include "attacks/child_process.h"
#include "attacks/dice.h"
#include "attacks/kill/write_tracer.h"
#include "autoplay/playing/progress.h"
#include "autoplay/stage.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/save/save_manager.h"
#include "engine/scene/scenes.h"
#include "match/game_manager.h"
#include "match/upgrades/upgrade_graph.h"
#include "match/upgrades/upgrade_manager.h"
#include "ui/upgrades/upgrade_tree.h"

namespace Quorvil::Attacks {
namespace {

using namespace Autoplay;
namespace fs = std::filesystem;

constexpr int Mission = 3;
/// Tells ctest that the attack could not be tried here.
constexpr int Untried = 77;

/// Something that changes several parts of the progress at once.
struct Deed {
    const char* Name;
    std::string Scene;
    void (*Do)();
};

void Win() {
    QVSceneContext::Resolve<GameManager>()->GameOver(true);
}

void Buy() {
    const Node& node = *Ref(NextPurchase());
    for (UpgradeTree* tree : Scenes::FindAll<UpgradeTree>(Inactive::Include)) {
        // Inactive trees were searched too, so the purchase works even if the tree for this graph
        // is not the one on show.
        if (tree->Graph == node.Graph) tree->Buy(node);
    }
}

/// What the next start finds.
std::string ProgressIn(const fs::path& folder) {
    const Stage stage({.PlayerFolder = folder});
    SaveManager& saves = *QVProjectContext::Resolve<SaveManager>();
    UpgradeManager& upgrades = *QVProjectContext::Resolve<UpgradeManager>();
    std::string progress = fmt::format("{} points, mission {}, bought", upgrades.SkillPoints(), saves.GetLastLevel());
    for (const auto& graph : upgrades.Graphs()) {
        for (const auto& node : graph->Nodes) progress += upgrades.Get(*graph, node->Id) ? '+' : '-';
    }
    return progress + saves.Data().ToJson();
}

/// Does the deed in a child, which is killed at that step of its writing if it comes so far.
WriteTracer::Outcome Interrupt(const Deed& deed, const fs::path& folder, std::optional<int> killAt) {
    const pid_t child = StartChild([&] {
        WriteTracer::BeFollowed();
        Stage stage({.PlayerFolder = folder});
        Scenes::Load(deed.Scene);
        // Loading and the first frames come before Ready, so that what they write is not counted
        // among the deed's steps.
        for (int frame = 0; frame < 3; ++frame) stage.Step();
        WriteTracer::Ready();
        deed.Do();
        // Ends the child right after the deed, with 0 if no error was logged. Leaving the lambda
        // normally would destroy the stage while the child is still followed. The return below
        // only gives the lambda its type.
        _exit(stage.Errors() > 0);
        return false;
    });
    const WriteTracer::Outcome outcome = WriteTracer::Follow(child, folder, killAt);
    if (!outcome.Killed && outcome.Status != 0) throw std::runtime_error("the game failed by itself");
    return outcome;
}

int LeftOverFiles(const fs::path& folder) {
    // The final dot matters: "save.json.tmp" is counted, "save.json" itself is not.
    const auto isLeftOver = [](const fs::path& file) { return file.filename().string().starts_with("save.json."); };
    return static_cast<int>(std::ranges::count_if(fs::directory_iterator(folder), isLeftOver));
}

bool Attack(const Deed& deed, int kills, Dice& dice) {
    const TemporaryFolder folder;
    const fs::path save = folder.Path() / "save.json";
    const fs::path original = folder.Path() / "original";
    {
        const Stage stage({.PlayerFolder = folder.Path()});
        PrepareProgress(Mission, false);
    }
    fs::copy_file(save, original);
    const std::string before = ProgressIn(folder.Path());
    // Without a step to kill at, the child runs to its end and the count covers the whole writing.
    const int steps = Interrupt(deed, folder.Path(), std::nullopt).Steps;
    const std::string after = ProgressIn(folder.Path());
    // If both texts were equal, each kill would pass as the old progress and the attack would
    // prove nothing.
    if (before == after) throw std::runtime_error("the deed saved nothing");

    int old = 0, fresh = 0, torn = 0, midway = 0, mostLeftOver = 0;
    for (int kill = 0; kill < kills; ++kill) {
        // Only the save is put back. Files left over by earlier kills stay, so the count below
        // shows whether they pile up.
        fs::copy_file(original, save, fs::copy_options::overwrite_existing);
        // Spread over the whole writing, from just before its first change to just after its last.
        const int step = (kill * steps + dice.Range(0, steps)) / kills;
        if (!Interrupt(deed, folder.Path(), step).Killed)
            throw std::runtime_error(fmt::format("the deed wrote less than before: it ended before step {}", step));
        // With 8 steps these are 1 to 6; at step 0 nothing has changed yet, and at step 7 the last
        // change is done.
        midway += step > 0 && step < steps - 1;
        // Counted before ProgressIn, because that starts the game on this folder and could alter
        // what lies there.
        mostLeftOver = std::max(mostLeftOver, LeftOverFiles(folder.Path()));
        const std::string found = ProgressIn(folder.Path());
        ++(found == before ? old : found == after ? fresh : torn);
    }
    fmt::print(
        "{}: {} kills in {} steps of writing, {} between its first change and its last; {} left the old "
        "progress, {} the new and {} neither; at most {} files were left over\n",
        deed.Name, kills, steps, midway, old, fresh, torn, mostLeftOver);
    // At least one kill must have landed inside the writing. A deed with a single changing call
    // has steps 0 and 1 only, and so cannot pass.
    return torn == 0 && mostLeftOver <= 1 && midway > 0;
}

}  // namespace
}  // namespace Quorvil::Attacks

int main(int argc, char** argv) try {
    using namespace Quorvil::Attacks;
    int kills = 200;
    std::uint64_t seed = 1;
    CLI::App app("Kills Quorvil while it saves. Succeeds if the next start always finds the old progress or the new.");
    app.add_option("--kills", kills, "Half during a win, half during a purchase");
    app.add_option("--seed", seed, "For the moments of the kills");
    CLI11_PARSE(app, argc, argv);

    Dice dice(seed);
    // Both results are stored before they are combined, so a failed win does not skip the
    // purchase. An odd number loses one kill: 201 gives 100 each.
    const bool wins = Attack({"a win", Quorvil::Missions::SceneName(Mission), Win}, kills / 2, dice);
    const bool purchases = Attack({"a purchase", "Missions", Buy}, kills / 2, dice);
    return wins && purchases ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const Quorvil::Attacks::WriteTracer::Refused& refusal) {
    // Refused derives from std::runtime_error, so its handler must stand before the general one,
    // or the run would count as failed instead of untried.
    fmt::print(stderr, "Skipped, since the kills are aimed through ptrace: {}\n", refusal.what());
    return Quorvil::Attacks::Untried;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
