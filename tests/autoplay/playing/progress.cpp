/*
 * Builds up a save by replaying the earlier missions on paper. For each one PrepareProgress
 * records the win, pays out a share of its skill points and, if asked, spends them through
 * NextPurchase before going on. Both work on the one UpgradeManager of the project, which holds
 * the points and the state of the nodes.
 */
#include "autoplay/playing/progress.h"

#include "core/content/balance_container.h"
#include "core/content/level_data.h"
#include "core/context/qv_project_context.h"
#include "core/save/save_manager.h"
#include "engine/assets/assets.h"
#include "match/upgrades/upgrade_graph.h"
#include "match/upgrades/upgrade_manager.h"

namespace Quorvil::Autoplay {

const Node* NextPurchase() {
    UpgradeManager& upgrades = *QVProjectContext::Resolve<UpgradeManager>();
    // Only the nodes that unlock something new come with a hint card.
    const auto rank = [](const Node& node) { return std::pair(!node.Hint, node.Cost); };
    // Pairs compare their first half first, and false sorts before true: a node with a hint at
    // cost 5 beats one without at cost 2. On a tie the node found first stays.
    const Node* best = nullptr;
    for (const auto& graph : upgrades.Graphs()) {
        for (const auto& node : graph->Nodes) {
            const auto [open, bought] = upgrades.GetUpgradeState(*graph, *node);
            if (open && !bought && (!best || rank(*node) < rank(*best))) best = node;
        }
    }
    // Only the best node is held against the points. With 3 points and a hinted node at 5 the
    // answer is null, even if another costs 2, and that is how saving up comes about.
    return best && best->Cost <= upgrades.SkillPoints() ? best : nullptr;
}

void PrepareProgress(int mission, bool buyUpgrades) {
    constexpr float OneStarShare = 0.6f;

    SaveManager& saves = *QVProjectContext::Resolve<SaveManager>();
    UpgradeManager& upgrades = *QVProjectContext::Resolve<UpgradeManager>();
    // For mission 0 nothing is won or paid, and only the level is opened.
    for (int won = 0; won < mission; ++won) {
        upgrades.GetHintsToShow();
        saves.AddFinishedLevel(Assets::Load<LevelData>(fmt::format("Data/Levels/Level{}", won)), nullptr, 0, 0);
        saves.SetLastLevel(won);
        const auto pay = static_cast<float>(BalanceContainer::Instance().SkillPoints.at(won));
        // A mission that pays 10 points adds 6.
        upgrades.SetSkillPoints(upgrades.SkillPoints() + RoundToInt(OneStarShare * pay));
        // Buying after each payment keeps the purchases in the order a player could have afforded
        // them. It stops at the first null, which comes at once when upgrades are not wanted.
        while (const Node* node = buyUpgrades ? NextPurchase() : nullptr) {
            upgrades.Set(*node->Graph, node->Id, true);
            upgrades.SetSkillPoints(upgrades.SkillPoints() - node->Cost);
        }
    }
    saves.OpenLevel(mission);
}

}  // namespace Quorvil::Autoplay
