/*
 * Runs one lesson as a routine: it marks the base, then the platform, each under its own text, and
 * then waits for a tower on that platform. The pad's collider stays off until both texts are over,
 * so that it takes no clicks during the speech.
 */
#include "tutorial/stages/building_stage.h"

#include "combat/towers/tower_base.h"
#include "engine/assets/fields.h"
#include "engine/physics/box_collider.h"
#include "match/pads/platform.h"
#include "player/hints/hint_entry.h"
#include "ui/level/dialogue_view.h"
#include "ui/towers/tower_menu.h"

namespace Quorvil {

REGISTER_TYPE(BuildingStage);

void BuildingStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields.Required("PlatformMarker", _platformMarker);
    fields.Required("BaseMarker", _baseMarker);
    fields.Required("Platform", _platform);
    fields.Optional("ExitDelay", _exitDelay).NotNegative();
}

void BuildingStage::OnStart() {
    HideMarkers();
    OpenPad(false);
    Run(Teach());
}

Routine BuildingStage::Teach() {
    BeginSpeaking();
    _baseMarker->SetActive(true);
    co_await Say(Text1, Length1);

    _baseMarker->SetActive(false);
    _platformMarker->SetActive(true);
    ShowOnlyLabels({Touch::Grip}, {Touch::Grip, Touch::Trigger});
    co_await Say(Text2, Length2);

    DialogueView->Hide();
    OpenPad(true);
    // Each reminder brings the dialogue view back, so the callback hides it again once it has been
    // heard.
    co_await RemindUntil([this] { return _platform->CurrentTower != nullptr; }, [this] { DialogueView->Hide(); });
    DialogueView->Stop();
    co_await Hold(GoalDelay);

    ShowAllLabels();
    _platformMarker->SetActive(false);
    // With the defaults the stage finishes 0.5 + 2 = 2.5 seconds after the tower stands, pauses
    // aside.
    co_await Hold(_exitDelay);
    Finish();
}

void BuildingStage::HideMarkers() {
    _baseMarker->SetActive(false);
    _platformMarker->SetActive(false);
}

void BuildingStage::OpenPad(bool open) {
    _platform->Object().Require<BoxCollider>().SetEnabled(open);
    TowerMenu->SetCanSell(false);
    TowerMenu->SetCanUpgrade(false);
    TowerMenu->RefreshButtons();
}

}  // namespace Quorvil
