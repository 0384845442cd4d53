/*
 * Speaks three texts, then lets the tower menu offer the upgrade and waits until the platform's
 * tower has one. Upgrading stays locked during the speech, as BuildingStage left it.
 */
#include "tutorial/stages/upgrade_stage.h"

#include "combat/towers/tower_base.h"
#include "engine/assets/fields.h"
#include "match/pads/platform.h"
#include "player/hints/hint_entry.h"
#include "ui/level/dialogue_view.h"
#include "ui/towers/tower_menu.h"

namespace Quorvil {

REGISTER_TYPE(UpgradeStage);

void UpgradeStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields.Required("Platform", _platform);
    fields.Optional("ExitDelay", _exitDelay).NotNegative();
}

Routine UpgradeStage::Teach() {
    co_await Hold();
    BeginSpeaking();
    co_await Say(Text1, Length1);
    co_await Say(Text2, Length2);
    ShowOnlyLabels({Touch::Grip}, {Touch::Grip, Touch::Trigger});
    co_await Say(Text3, Length3);

    DialogueView->Hide();
    TowerMenu->SetCanUpgrade(true);
    TowerMenu->RefreshButtons();
    co_await RemindUntil([this] { return IsTowerUpgraded(); }, [this] { DialogueView->Hide(); });

    ShowAllLabels();
    DialogueView->Stop();
    // One hold of 0.5 + 2 = 2.5 seconds with the defaults.
    co_await Hold(GoalDelay + _exitDelay);
    Finish();
}

bool UpgradeStage::IsTowerUpgraded() const {
    // No tower counts as not upgraded, and so does an UpgradeId of 0.
    return _platform->CurrentTower && _platform->CurrentTower->UpgradeId != 0;
}

}  // namespace Quorvil
