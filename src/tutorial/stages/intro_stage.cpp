/*
 * Speaks three texts, shows the teleport marker and finishes once the camera is inside the
 * detector's box. The position is polled frame by frame, not taken from collision events. OnEnd
 * switches off both the detector and the marker.
 */
#include "tutorial/stages/intro_stage.h"

#include "engine/assets/fields.h"
#include "engine/physics/box_collider.h"
#include "match/rig/qv_player.h"
#include "player/hints/hint_entry.h"
#include "ui/level/dialogue_view.h"

namespace Quorvil {
namespace {

/// Seconds for which a player who is there already still sees the marker.
constexpr float EarlyArrivalDelay = 1;

}  // namespace

REGISTER_TYPE(IntroStage);

void IntroStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields.Required("PlayerDetector", _playerDetector);
    fields.Required("TeleportMarker", _teleportMarker);
}

void IntroStage::OnEnd() {
    _playerDetector->Object().SetActive(false);
    _teleportMarker->SetActive(false);
}

Routine IntroStage::Teach() {
    Player->SwitchMode(true, true);
    co_await Hold();

    BeginSpeaking();
    ShowAllLabels();
    co_await Say(Text1, Length1);
    co_await Say(Text2, Length2);
    ShowOnlyLabels({Touch::Grip}, {Touch::Grip});
    co_await Say(Text3, Length3);

    DialogueView->Hide();
    _teleportMarker->SetActive(true);
    // RemindUntil returns without waiting when its goal is already met, so the marker would be
    // gone after GoalDelay alone. This way it stays for 1 + 0.5 = 1.5 seconds.
    if (HasPlayerArrived()) {
        co_await Hold(EarlyArrivalDelay);
    } else {
        co_await RemindUntil([this] { return HasPlayerArrived(); }, [this] { DialogueView->Hide(); });
    }

    ShowAllLabels();
    DialogueView->Stop();
    co_await Hold(GoalDelay);
    Finish();
}

bool IntroStage::HasPlayerArrived() const {
    return _playerDetector->WorldBounds().Contains(Player->CameraTransform().Position());
}

}  // namespace Quorvil
