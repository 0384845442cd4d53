/*
 * Keeps the buttons under one object in step with the purchase state of their graph, and carries
 * out purchases. Refresh reloads the manager and passes each button its node's state; Buy changes
 * the manager and the points but leaves redrawing to its caller.
 */
#include "ui/upgrades/upgrade_tree.h"

#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "core/save/save_manager.h"
#include "engine/assets/fields.h"
#include "match/upgrades/upgrade_graph.h"
#include "match/upgrades/upgrade_manager.h"
#include "ui/upgrades/upgrade_button.h"
#include "ui/upgrades/upgrade_screen.h"

namespace Quorvil {

REGISTER_TYPE(UpgradeTree);

void UpgradeTree::Describe(Fields& fields) {
    fields.Required("Graph", Graph);
}

void UpgradeTree::Validate() const {
    for (const UpgradeButton* button : Object().GetAllInChildren<UpgradeButton>()) {
        const Node* node = Graph->GetNode(button->NodeId);
        // UpgradeDescription reads Description unchecked, so each button must name a node that has
        // one.
        if (!node || !node->Description)
            throw std::invalid_argument(fmt::format("{} has no described node", button->Object().Name()));
    }
}

void UpgradeTree::Setup(UpgradeScreen& screen) {
    _screen = &screen;
}

void UpgradeTree::Refresh() {
    const Ref upgrades = QVProjectContext::Resolve<UpgradeManager>();
    upgrades->Load();
    for (UpgradeButton* button : Object().GetAllInChildren<UpgradeButton>()) {
        const auto [open, bought] = upgrades->GetUpgradeState(*Graph, button->Node());
        button->Set(open, bought);
    }
}

bool UpgradeTree::Buy(const Node& node) {
    const Ref upgrades = QVProjectContext::Resolve<UpgradeManager>();
    // A price equal to the balance passes: 3 points and a cost of 3 leave 0.
    if (upgrades->SkillPoints() < node.Cost) {
        _screen->BlinkSP();
        QVAudio::PlaySfx(MusicContainer::Instance().UpgradesError);
        return false;
    }
    // The batch lasts until the method returns, so it spans both changes, the node and the points.
    const SaveManager::Batch oneWrite(*Ref(QVProjectContext::Resolve<SaveManager>()));
    upgrades->Set(*Graph, node.Id, true);
    upgrades->SetSkillPoints(upgrades->SkillPoints() - node.Cost);
    QVAudio::PlaySfx(MusicContainer::Instance().UpgradesBought);
    return true;
}

}  // namespace Quorvil
