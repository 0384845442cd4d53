/*
 * Fills the panel for the node behind the selected button: its title and text, plus one of four
 * states, namely price with buy control, bought, locked, or the opening mission. Set stores the
 * button and Refresh redraws from the manager's current state, so Refresh is also the call to make
 * after a purchase or a reset. Setup puts a tab's default texts back.
 */
#include "ui/upgrades/upgrade_description.h"

#include "core/context/qv_project_context.h"
#include "engine/assets/fields.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/text.h"
#include "match/upgrades/upgrade_graph.h"
#include "match/upgrades/upgrade_manager.h"
#include "ui/upgrades/upgrade_button.h"
#include "ui/upgrades/upgrade_tree.h"
#include "ui/upgrades/upgrades_tab.h"

namespace Quorvil {

REGISTER_TYPE(UpgradeDescription);

void UpgradeDescription::Describe(Fields& fields) {
    fields.Required("Name", _name);
    fields.Required("Description", _description);
    fields.Required("OpensAt", _opensAt);
    fields.Required("Bought", _bought);
    fields.Required("Locked", _locked);
    fields.Required("Cost", _cost);
    fields.Required("Buy", _buy);
    fields.Required("CostRoot", _costRoot);
    fields.Required("OpensAtText", _opensAtText);
}

void UpgradeDescription::Awake() {
    _buy->Clicked.Subscribe(this, &UpgradeDescription::Buy);
}

void UpgradeDescription::Setup(const UpgradesTab& tab) {
    Clear();
    _name->SetText(tab.DefaultTitleText.GetLocalizedText());
    _description->SetText(tab.DefaultText.GetLocalizedText());
}

void UpgradeDescription::Set(UpgradeButton& button) {
    _button = &button;
    Refresh();
}

void UpgradeDescription::Refresh() {
    // With no node selected, as when a reset comes right after a tab opens, the default texts
    // stay.
    if (!_button) return;
    const Node& node = _button->Node();
    const UpgradeGraph& graph = *_button->Tree().Graph;
    const auto [open, bought] = QVProjectContext::Resolve<UpgradeManager>()->GetUpgradeState(graph, node);
    _name->SetText(node.Description->Title.GetLocalizedText());
    _description->SetText(node.Description->Text.GetLocalizedText());
    HideStates();
    if (open && !bought) {
        _cost->SetText(std::to_string(node.Cost));
        _costRoot->SetActive(true);
        _buy->Object().SetActive(true);
    } else if (open) {
        _bought->Object().SetActive(true);
    } else if (graph.GetPrevious(node)) {
        _locked->Object().SetActive(true);
    } else {
        // A closed node with a predecessor shows as locked; one without waits for a mission, so
        // with OpenAt 5 a text "Mission {0}" reads "Mission 5".
        _opensAt->SetText(fmt::format(fmt::runtime(_opensAtText.GetLocalizedText()), node.OpenAt));
        _opensAt->Object().SetActive(true);
    }
}

void UpgradeDescription::Clear() {
    HideStates();
    _button = nullptr;
}

void UpgradeDescription::HideStates() {
    for (SceneObject* state :
         {&_opensAt->Object(), &_buy->Object(), &_locked->Object(), _costRoot.Get(), &_bought->Object()})
        state->SetActive(false);
}

void UpgradeDescription::Buy() {
    // A button is set by now: the buy control appears only through Refresh, which needs one, and
    // Clear hides the control again.
    UpgradeTree& tree = _button->Tree();
    if (tree.Buy(_button->Node())) Refresh();
    tree.Refresh();
}

}  // namespace Quorvil
