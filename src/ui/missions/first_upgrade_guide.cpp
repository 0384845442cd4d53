/*
 * Leads a new player through the first purchase by lighting one highlight at a time. Each frame
 * the routine works out afresh what the player has reached, so closing the screen or selecting
 * something else moves the highlight back by itself. StartTutorial covers the map and
 * TutorialRoutine uncovers it at its end, so the first needs the second to follow.
 */
#include "ui/missions/first_upgrade_guide.h"

#include "core/context/qv_project_context.h"
#include "engine/assets/fields.h"
#include "match/upgrades/node.h"
#include "match/upgrades/upgrade_graph.h"
#include "match/upgrades/upgrade_manager.h"
#include "ui/upgrades/upgrade_button.h"
#include "ui/upgrades/upgrade_description.h"
#include "ui/upgrades/upgrade_screen.h"

namespace Quorvil {

REGISTER_TYPE(FirstUpgradeGuide);

void FirstUpgradeGuide::Describe(Fields& fields) {
    fields.Required("UpgradesHighlight", UpgradesHighlight);
    fields.Required("BuyHighLight", _buyHighLight);
    fields.Required("CloseHighlight", _closeHighlight);
    fields.Required("ElectricTowerHighlight", _electricTowerHighlight);
    fields.Required("MapOverlay", _mapOverlay);
    fields.Required("UpgradeScreen", _upgradeScreen);
    fields.Required("ElectricTowerGraph", _electricTowerGraph);
}

bool FirstUpgradeGuide::IsDue() const {
    const UpgradeManager& upgrades = *Ref(QVProjectContext::Resolve<UpgradeManager>());
    // The guide locks the map until the tower is bought, which would be for ever without the points.
    const bool affordable = upgrades.SkillPoints() >= Ref(_electricTowerGraph->GetNode(0))->Cost;
    return upgrades.GetLastLevel() == 1 && !IsTowerBought() && affordable;
}

bool FirstUpgradeGuide::IsTowerBought() const {
    return QVProjectContext::Resolve<UpgradeManager>()->Get(*_electricTowerGraph, 0);
}

// Goes by the name of the selected button's scene object, so renaming that object would keep the
// highlight on the tower and never move it to the buy button. With nothing selected it is false.
bool FirstUpgradeGuide::IsTowerSelected() const {
    const UpgradeButton* selected = _upgradeScreen->Description().Button();
    return selected && selected->Object().Name() == "Electric_1";
}

void FirstUpgradeGuide::StartTutorial() {
    PointAt(UpgradesHighlight);
    _upgradeScreen->OnButtonClick(0);
    _mapOverlay->SetActive(true);
    _upgradeScreen->DisableTabs();
}

Routine FirstUpgradeGuide::TutorialRoutine() {
    while (!IsTowerBought()) {
        if (_upgradeScreen->Open) {
            PointAt(IsTowerSelected() ? _buyHighLight : _electricTowerHighlight);
        } else {
            PointAt(UpgradesHighlight);
        }
        // Without this wait the loop would never hand the frame back.
        co_await NextFrame();
    }
    PointAt(_closeHighlight);
    // The map stays covered after the purchase until the player leaves the screen.
    co_await While([this] { return _upgradeScreen->Open; });
    PointAt(nullptr);
    _mapOverlay->SetActive(false);
}

void FirstUpgradeGuide::PointAt(const SceneObject* highlight) {
    // A null highlight equals none of the four, so all go dark.
    for (SceneObject* each : {UpgradesHighlight, _buyHighLight, _closeHighlight, _electricTowerHighlight})
        each->SetActive(each == highlight);
}

}  // namespace Quorvil
