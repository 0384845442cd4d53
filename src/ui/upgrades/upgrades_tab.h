#pragma once

#include "core/localization/localized_string.h"
#include "core/prelude.h"

namespace Quorvil {

class UpgradeButton;
class UpgradeDescription;

/// A page of the upgrade screen. It remembers which of its buttons is selected.
class UpgradesTab : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(UpgradeDescription& description);
    void Set(UpgradeButton& button);

    // Shown while no node is described.
    LocalizedString DefaultTitleText;
    LocalizedString DefaultText;

private:
    Ref<UpgradeButton> _lastButton;
    Ref<UpgradeDescription> _description;
};

}  // namespace Quorvil
