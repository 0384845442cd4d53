/*
 * Keeps what the player has bought and the skill points left, and works out from them which nodes
 * are open and how values scale. Marks live in the container by graph name and node id, while Get
 * also counts nodes that are open by default or opened by progress. Changes are made in memory and
 * reach the preferences through Save. Init must come first, since the other methods rely on the
 * save manager, towers and graphs that it loads.
 */
#include "match/upgrades/upgrade_manager.h"

#include "combat/towers/tower_base.h"
#include "core/content/hint.h"
#include "core/context/qv_project_context.h"
#include "core/save/save_manager.h"
#include "core/store/i_store_provider.h"
#include "engine/assets/assets.h"
#include "match/upgrades/older_nodes.h"
#include "match/upgrades/upgrade_graph.h"

namespace Quorvil {
namespace {

/// Far beyond what can be earned, and far enough from the largest int that a hand-edited save cannot overflow a reward.
constexpr int MostSkillPoints = 1'000'000'000;
constexpr int GraphsForSeniorEngineer = 3;

}  // namespace

void UpgradeManager::Init() {
    _save = QVProjectContext::Resolve<SaveManager>();
    _save->WasReset.Subscribe(this, &UpgradeManager::Forget);
    _towers = QVProjectContext::Resolve<Templates<TowerBase>>()->All;
    _graphs = Assets::LoadAll<UpgradeGraph>("Data/Upgrades");
    for (const auto& graph : _graphs) {
        // GetGraph returns the first graph with a name, so a different address means a duplicate,
        // whose marks would share one entry in the save.
        if (&GetGraph(graph->AssetName()) != graph)
            throw DataError(graph->AssetPath() + ": another graph has this name");
    }
    Load();
}

JsonPlayerPrefs& UpgradeManager::Prefs() const {
    return _save->SavePrefs();
}

// Replaces the container, so references obtained from ResolveGraph before this call must not be
// used after it. An empty text stands for a save with no upgrades.
void UpgradeManager::Load() {
    const std::string text = Prefs().GetString(SaveKeys::Upgrades, "");
    auto [saved, unread] = text.empty() ? Parsed<UpgradeContainer>() : UpgradeContainer::FromJson(text);
    _container = std::move(saved);
    if (unread) {
        Prefs().KeepUnreadable(fmt::format("{}{}", SaveKeys::Upgrades, *unread));
        // As it was read, lest what was left out be found again at every load.
        Prefs().SetString(SaveKeys::Upgrades, _container.ToJson());
    }
    // This clamps the stored points and writes them back, so loading also writes the preferences:
    // -5 becomes 0.
    SetSkillPoints(Prefs().GetInt(SaveKeys::SkillPoints, 0));
}

// The marks are set first because SetSkillPoints ends by writing the preferences, which puts both
// into the same write.
void UpgradeManager::Save() {
    Prefs().SetString(SaveKeys::Upgrades, _container.ToJson());
    SetSkillPoints(_skillPoints);
}

// Clears memory only and leaves the preferences alone, as it answers a reset that the save manager
// reports.
void UpgradeManager::Forget() {
    _container = {};
    _skillPoints = 0;
    _cheapest = nullptr;
}

void UpgradeManager::SetSkillPoints(int points) {
    _skillPoints = Clamp(points, 0, MostSkillPoints);
    Prefs().SetInt(SaveKeys::SkillPoints, _skillPoints);
    _save->WriteSavePrefs();
}

int UpgradeManager::GetLastLevel() const {
    return _save->GetLastLevel();
}

void UpgradeManager::SetLevel(int level) {
    _save->SetLastLevel(level);
}

UpgradeGraph& UpgradeManager::GetGraph(std::string_view name) const {
    const auto found = std::ranges::find(_graphs, name, &UpgradeGraph::AssetName);
    if (found == _graphs.end()) throw std::out_of_range(fmt::format("there is no upgrade graph {}", name));
    return **found;
}

// Looks at the saved mark alone. It is not const because ResolveGraph may enter the graph.
bool UpgradeManager::IsMarked(const UpgradeGraph& graph, int index) {
    const UpgradeContainer::Flags& flags = _container.ResolveGraph(graph);
    const auto found = flags.find(index);
    return found != flags.end() && found->second;
}

void UpgradeManager::MarkAll(bool value) {
    for (const auto& graph : _graphs) {
        for (const auto& node : graph->Nodes) _container.ResolveGraph(*graph)[node->Id] = value;
    }
}

// The index must name a node of the graph. A free node with OpenAt 5 counts as bought once the
// last level is at least 5, whatever its mark; one that costs points goes by its mark.
bool UpgradeManager::Get(const UpgradeGraph& graph, int index) {
    const Ref node = graph.GetNode(index);
    if (node->OpenByDefault) return true;
    const bool opensWithProgress = node->Cost == 0 && node->OpenAt != -1 && node->OpenAt != 0;
    return opensWithProgress ? GetLastLevel() >= node->OpenAt : IsMarked(graph, index);
}

// Does not charge any skill points. Setting true also records the purchase, so that GetHintsToShow
// can find its hint later.
void UpgradeManager::Set(const UpgradeGraph& graph, int index, bool value) {
    _container.ResolveGraph(graph)[index] = value;
    if (value) {
        _container.BoughtUpgrades.push_back({std::string(graph.AssetName()), index});
        CheckAchievement();
    }
    Save();
}

// Completeness is judged through Get, so nodes that are open by default or by progress count too.
// Once enough graphs are complete, further purchases ask for the achievement again.
void UpgradeManager::CheckAchievement() {
    const auto isComplete = [this](const UpgradeGraph* graph) {
        return std::ranges::all_of(graph->Nodes, [&](const Node* node) { return Get(*graph, node->Id); });
    };
    if (std::ranges::count_if(_graphs, isComplete) < GraphsForSeniorEngineer) return;
    QVProjectContext::Resolve<IStoreProvider>()->OpenAchievement("SENIOR_ENGINEER");
}

// The first value tells whether the node is open for buying, the second whether it counts as
// bought. A child opens with its parent, and its own OpenAt plays no part in that; a root opens by
// the last level.
UpgradeManager::NodeState UpgradeManager::GetUpgradeState(const UpgradeGraph& graph, const Node& node) {
    if (node.OpenByDefault) return {true, true};
    if (const Node* parent = graph.GetPrevious(node)) return {Get(graph, parent->Id), Get(graph, node.Id)};
    const bool open = GetLastLevel() >= node.OpenAt;
    return {open, node.Cost == 0 ? open : Get(graph, node.Id)};
}

// Null covers both a node that is not bought and one that is not an EffectsNode.
const EffectsNode* UpgradeManager::TryGetEffect(const UpgradeGraph& graph, int index) {
    return Get(graph, index) ? dynamic_cast<const EffectsNode*>(graph.GetNode(index)) : nullptr;
}

std::vector<float> UpgradeManager::BoughtAmounts(const UpgradeGraph& graph, Effect effect) {
    // Reads the preferences again, so changes to the container that were not saved are lost here.
    Load();
    std::vector<float> amounts;
    for (const EffectsNode* node : graph.GetAll<EffectsNode>()) {
        if (!IsMarked(graph, node->Id) && !node->OpenByDefault) continue;
        for (const EffectsNode::Entry& entry : node->Effects) {
            if (entry.Effect == effect) amounts.push_back(entry.Amount);
        }
    }
    return amounts;
}

float UpgradeManager::GetAmount(const UpgradeGraph& graph, Effect effect, float baseValue, bool increase) {
    float value = baseValue;
    // Amounts compound in the order of the nodes. A base of 100 with 0.1 and 0.2 gives 110 and
    // then 132 when increased, or 90 and then 72 when decreased.
    for (const float amount : BoughtAmounts(graph, effect)) value += value * (increase ? amount : -amount);
    return value;
}

float UpgradeManager::GetSlowAmount(const UpgradeGraph& graph, Effect effect, float baseValue) {
    float value = baseValue;
    // Each amount is a divisor and must not be 0: a base of 3 with 0.5 gives 6.
    for (const float amount : BoughtAmounts(graph, effect)) value *= 1 / amount;
    return value;
}

// Maps a tower's id to the position of its highest bought level, counted from 0 in order of Level.
// A tower whose lowest level is not bought is left out. With the first and third of three levels
// bought the result is 2, since a gap does not end the search.
std::map<int, int> UpgradeManager::GetOpenTowers() {
    std::map<int, int> open;
    for (const auto& tower : _towers) {
        const UpgradeGraph& graph = *tower->UpgradeGraph;
        std::vector<LevelNode*> levels = graph.GetAll<LevelNode>();
        std::ranges::stable_sort(levels, {}, &LevelNode::Level);
        // at(0) throws for a tower whose graph has no LevelNode.
        if (!Get(graph, levels.at(0)->Id)) continue;
        for (int level = 0; level < std::ssize(levels); ++level) {
            if (Get(graph, levels[level]->Id)) open[tower->Id] = level;
        }
    }
    return open;
}

// Numbers are turned into positions from 0, so a marked level with Number 3 gives 2, and -1 means
// that none is marked.
int UpgradeManager::GetLasOpenLevel(const UpgradeGraph& graph) {
    int highest = -1;
    for (const auto* level : graph.GetAll<OlderNodes::Level>()) {
        if (IsMarked(graph, level->Id)) highest = std::max(highest, level->Number - 1);
    }
    return highest;
}

std::vector<Ref<Hint>> UpgradeManager::GetHintsToShow() {
    std::vector<Ref<Hint>> hints;
    // The list is emptied as it is taken, so each purchase yields its hint once. Purchases whose
    // graph or node no longer exists are dropped without a hint.
    for (const auto& [graphName, id] : std::exchange(_container.BoughtUpgrades, {})) {
        const auto graph = std::ranges::find(_graphs, graphName, &UpgradeGraph::AssetName);
        const Node* node = graph == _graphs.end() ? nullptr : (*graph)->GetNode(id);
        if (node && node->Hint) hints.push_back(node->Hint);
    }
    Save();
    return hints;
}

// Leaves its result in _cheapest, or null there if nothing qualifies. Free nodes are skipped, and
// of two with equal cost the first found stays.
void UpgradeManager::GetCheapestUpgrade() {
    _cheapest = nullptr;
    for (const auto& graph : _graphs) {
        for (const auto& node : graph->Nodes) {
            const int costToBeat = _cheapest ? _cheapest->Cost : _skillPoints;
            if (node->Cost != 0 && node->Cost < costToBeat && !Get(*graph, node->Id)) _cheapest = node;
        }
    }
}

int UpgradeManager::ResetAllUpgrades() {
    int refund = 0;
    for (const auto& graph : _graphs) {
        for (const auto& node : graph->Nodes) {
            // Summed before MarkAll clears the marks that it depends on. Nodes open by default are
            // not refunded, even if marked. With 5 points left and marked nodes of 2 and 3, the
            // player ends with 10.
            if (!node->OpenByDefault && IsMarked(*graph, node->Id)) refund += node->Cost;
        }
    }
    // One write for both, so that a crash cannot take the upgrades and keep the refund.
    MarkAll(false);
    _skillPoints += refund;
    Save();
    return refund;
}

// Unlike ResetAllUpgrades this refunds nothing and takes the remaining points as well.
void UpgradeManager::ResetAll() {
    MarkAll(false);
    _skillPoints = 0;
    Save();
}

void UpgradeManager::OpenEverything() {
    MarkAll(true);
}

}  // namespace Quorvil
