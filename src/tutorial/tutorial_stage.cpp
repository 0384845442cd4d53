/*
 * Gives the stages their shared steps for speaking, waiting and switching the panel. Start
 * resolves the services that the other methods use without a check, so OnStart must come after it.
 * Speaking sets the panel to the dialogue and then sends text to its view. RemindUntil builds on
 * PlayRepeat, Say and Hold, and through Hold their waits outlast a pause.
 */
#include "tutorial/tutorial_stage.h"

#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "engine/assets/fields.h"
#include "match/game_manager.h"
#include "match/rig/qv_player.h"
#include "match/spawning/creep_factory.h"
#include "player/controllers/xr_controller_model.h"
#include "player/hints/controller_hints.h"
#include "ui/level/dialogue_view.h"
#include "ui/level/game_ui_controller.h"
#include "ui/level/hud_view.h"
#include "ui/towers/tower_menu.h"

namespace Quorvil {
namespace {

void ShowOnly(const XRControllerModel& model, std::initializer_list<Touch> controls) {
    if (!model.Hints) return;
    // Cleared first, so that labels from an earlier call do not stay on.
    model.Hints->DisableAll();
    for (const Touch control : controls) model.Hints->Enable(control);
}

}  // namespace

void TutorialStage::Describe(Fields& fields) {
    fields.Required("Text1", Text1);
    fields.Required("Length1", Length1).NotNegative();
    fields.Required("Text2", Text2);
    fields.Required("Length2", Length2).NotNegative();
    fields.Optional("Text3", Text3);
    fields.Optional("Length3", Length3).NotNegative();
    fields.Optional("RepeatText", RepeatText);
    fields.Optional("RepeatLength", RepeatLength).NotNegative();
    fields.Optional("AudioDuration", AudioDuration).NotNegative();
    fields.Required("VoiceOver", VoiceOver);
    fields.Optional("Repeat", Repeat);
    fields.Optional("RepeatAfter", RepeatAfter).Positive();
}

void TutorialStage::Start() {
    // The member of the same name hides the class here, hence the qualified names.
    GameUIController = QVSceneContext::Resolve<Quorvil::GameUIController>();
    DialogueView = GameUIController->GetView<Quorvil::DialogueView>(GameUIState::Dialogue);
    HudView = GameUIController->GetView<HUDView>(GameUIState::Game);
    TowerMenu = QVSceneContext::Resolve<Quorvil::TowerMenu>();
    Player = QVSceneContext::Resolve<QVPlayer>();
    GameManager = QVSceneContext::Resolve<Quorvil::GameManager>();
    CreepFactory = QVProjectContext::Resolve<Quorvil::CreepFactory>();
    HudView->ManualControl = true;
    Init();
}

void TutorialStage::PlayText() {
    ShowDialogue();
    // Returns while the texts still run, so a caller has to do its own waiting.
    DialogueView->SetText({Text1, Text2, Text3}, {Length1, Length2, Length3}, VoiceOver);
}

Routine TutorialStage::PlayRepeat(std::function<void()> finished) {
    ShowDialogue();
    co_await Say(RepeatText, RepeatLength, Repeat);
    // Not reached when RemindUntil stops the routine, so a goal met in mid-reminder does not call
    // back.
    if (finished) finished();
}

Routine TutorialStage::Hold(float seconds) {
    co_await Seconds(seconds);
    co_await While([&] { return GameManager->Paused; });
}

Routine TutorialStage::RemindUntil(std::function<bool()> goal, std::function<void()> reminded) {
    RoutineHandle reminder;
    float silence = 0;
    while (!goal()) {
        // Silence is counted between reminders, not during them. With a RepeatAfter of 10 and a
        // RepeatLength of 4, they start after about 10 and 24 seconds.
        if (!reminder.IsRunning()) silence += Time::Delta();
        if (silence >= RepeatAfter) {
            silence = 0;
            // The callback is copied, not moved, as a later reminder needs it again.
            reminder = Run(PlayRepeat(reminded));
        }
        co_await Hold();
    }
    // Left to run out, it would hide the next stage's texts.
    reminder.Stop();
}

void TutorialStage::BeginSpeaking() {
    ShowDialogue();
    // Say without a clip lets this one go on, so one clip can cover several texts.
    DialogueView->PlayClip(VoiceOver);
}

Routine TutorialStage::Say(LocalizedString text, float length, AudioWithVolume clip) {
    DialogueView->SetText({text}, {length}, clip);
    co_await Hold(length);
}

void TutorialStage::ShowDialogue() {
    HudView->ForceHide();
    GameUIController->Set(GameUIState::Dialogue);
}

void TutorialStage::ShowHud() {
    GameUIController->Set(GameUIState::Game);
}

void TutorialStage::ClearPanel() {
    GameUIController->Set(GameUIState::Dialogue, true);
    // Hidden after the switch, which would otherwise leave the dialogue view showing.
    DialogueView->ForceHide();
}

void TutorialStage::ShowAllLabels() {
    for (const XRControllerModel* model : {&Player->ShipModel(), &Player->SelectModel()}) {
        if (model->Hints) model->Hints->EnableAll();
    }
}

void TutorialStage::ShowOnlyLabels(std::initializer_list<Touch> shipHand, std::initializer_list<Touch> pointerHand) {
    ShowOnly(Player->ShipModel(), shipHand);
    ShowOnly(Player->SelectModel(), pointerHand);
}

bool TutorialStage::IsBuildPhase() const {
    return GameManager->CurrentMode.Value() == GameState::Building;
}

}  // namespace Quorvil
