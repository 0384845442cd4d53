/*
 * Links a page's buttons to the shared description panel: Setup gives each button this page, and
 * Set moves the blinking to the chosen button before showing its node.
 */
#include "ui/upgrades/upgrades_tab.h"

#include "engine/assets/fields.h"
#include "ui/upgrades/upgrade_button.h"
#include "ui/upgrades/upgrade_description.h"

namespace Quorvil {

REGISTER_TYPE(UpgradesTab);

void UpgradesTab::Describe(Fields& fields) {
    fields.Required("DefaultTitleText", DefaultTitleText);
    fields.Required("DefaultText", DefaultText);
}

void UpgradesTab::Setup(UpgradeDescription& description) {
    _description = &description;
    for (UpgradeButton* button : Object().GetAllInChildren<UpgradeButton>()) button->Setup(*this);
}

void UpgradesTab::Set(UpgradeButton& button) {
    // Stopping comes first, so choosing the same button again leaves it blinking.
    if (_lastButton) _lastButton->StopBlinking();
    button.StartBlinking();
    _lastButton = &button;
    _description->Set(button);
}

}  // namespace Quorvil
