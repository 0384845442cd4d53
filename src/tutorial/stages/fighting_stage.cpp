/*
 * Speaks three texts, the first with the tunnel highlighted, and then hands the panel to the HUD.
 * Teach waits until the game leaves the build phase, and after that until the creeps are gone.
 * EndWave puts the game back into building with the wave number raised by one, so the next stage
 * starts from there.
 */
#include "tutorial/stages/fighting_stage.h"

#include "engine/assets/fields.h"
#include "match/game_manager.h"
#include "match/spawning/creep_factory.h"
#include "match/spawning/spawner.h"
#include "player/hints/hint_entry.h"
#include "ui/level/dialogue_view.h"
#include "ui/level/hud_view.h"

namespace Quorvil {
namespace {

/// Seconds after which an empty field counts as the end of the wave.
constexpr float ShortestWave = 5;

}  // namespace

REGISTER_TYPE(FightingStage);

void FightingStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields.Required("TunnelHighlight", _tunnelHighlight);
    fields.Optional("ExitDelay", _exitDelay).NotNegative();
}

void FightingStage::OnStart() {
    _tunnelHighlight->SetActive(false);
    Run(Teach());
    GameManager->CorrosionBombEnabled = false;
    GameManager->RocketStrikeEnabled = false;
    for (Spawner* spawner : GameManager->Spawners()) spawner->RebuildLine();
}

Routine FightingStage::Teach() {
    co_await Hold();
    BeginSpeaking();
    _tunnelHighlight->SetActive(true);
    ShowOnlyLabels({Touch::Grip, Touch::Trigger}, {Touch::Grip});
    co_await Say(Text1, Length1);
    _tunnelHighlight->SetActive(false);
    co_await Say(Text2, Length2);
    co_await Say(Text3, Length3);

    ShowHud();
    HudView->Blink();
    // A reminder puts the dialogue in place of the HUD, so the HUD has to be brought back after
    // it.
    co_await RemindUntil([this] { return !IsBuildPhase(); }, [this] { ShowHud(); });
    DialogueView->Stop();
    // SpawnedCount can still be zero before the first creep appears, which would end the wave at
    // once.
    co_await Hold(ShortestWave);
    while (CreepFactory->SpawnedCount() > 0) co_await Hold();

    EndWave();
    ShowAllLabels();
    co_await Hold(_exitDelay);
    Finish();
}

void FightingStage::EndWave() {
    ClearPanel();
    Log::Info("First wave done");
    GameManager->CurrentMode.Set(GameState::Building);
    GameManager->CurrentWave.Set(GameManager->CurrentWave.Value() + 1);
    GameManager->ResetWaveStarted();
}

}  // namespace Quorvil
