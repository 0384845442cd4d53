/*
 * Runs a wave that must be won with a superweapon and no lost health. Teach explains and waits for
 * the start; WatchTheBase then polls the health while CheckFinish, in a routine of its own, waits
 * for an empty field. Either can lead to ShowFailedMessage, which resets the wave and arms a new
 * check. Succeed sets _done, which ends the watch, and calls GameOver.
 */
#include "tutorial/stages/super_weapons_stage.h"

#include "combat/superweapons/super_weapon_controller.h"
#include "core/context/qv_project_context.h"
#include "core/store/i_store_provider.h"
#include "engine/assets/fields.h"
#include "match/game_manager.h"
#include "match/rig/qv_player.h"
#include "match/spawning/creep_factory.h"
#include "match/spawning/spawner.h"
#include "player/hints/hint_entry.h"
#include "ui/level/dialogue_view.h"
#include "ui/level/hud_view.h"

namespace Quorvil {
namespace {

constexpr int SuperWeaponsWave = 1;
/// Seconds into the first attempt before the base and the field are watched.
constexpr float WatchDelay = 3;
/// Seconds of watching after which an empty field counts as the end of the wave.
constexpr float ShortestAttempt = 6;

}  // namespace

REGISTER_TYPE(SuperWeaponsStage);

void SuperWeaponsStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields.Required("SuccessMessage", _successMessage);
    fields.Required("FailedMessage", _failedMessage);
    fields.Required("SuccessAudio", _successAudio);
    fields.Required("FailedAudio", _failedAudio);
    fields.Optional("ExitDelay", _exitDelay).NotNegative();
    fields.Required("Spawner", _spawner);
}

void SuperWeaponsStage::OnStart() {
    _superWeapons = &Player->Object().Require<SuperWeaponController>();
    // Hits taken in the first wave must not fail this one.
    GameManager->Health = GameManager->StartHp;
    GameManager->CurrentWave.Set(SuperWeaponsWave);
    Run(Teach());

    GameManager->CorrosionBombEnabled = true;
    GameManager->RocketStrikeEnabled = true;
    _superWeapons->StartCooldown();
}

Routine SuperWeaponsStage::Teach() {
    ShowOnlyLabels({Touch::X, Touch::Y, Touch::Grip, Touch::Trigger}, {Touch::Grip});
    BeginSpeaking();
    co_await Say(Text1, Length1);
    co_await Say(Text2, Length2);
    co_await Say(Text3, Length3);

    ShowHud();
    HudView->Blink();
    while (IsBuildPhase()) co_await Hold();
    HudView->Hide();
    // With the check's own hold, the first attempt runs at least 3 + 6 = 9 seconds before an empty
    // field can end it. A repeat needs 6, as its check is already waiting when the wave starts.
    co_await Hold(WatchDelay);

    co_await WatchTheBase();
    co_await Hold(_exitDelay);
    Finish();
}

Routine SuperWeaponsStage::WatchTheBase() {
    while (!_done) {
        while (IsBuildPhase()) co_await Hold();
        EnsureFinishCheck();
        // One lost point is enough. RestartWave refills the health, so the same hit is not counted
        // twice.
        if (GameManager->Health < GameManager->StartHp) co_await ShowFailedMessage();
        co_await Hold();
    }
}

void SuperWeaponsStage::EnsureFinishCheck() {
    // Called on each pass of the watch, so a running check is kept: a new one would begin its hold
    // again.
    if (!_checkRoutine.IsRunning()) _checkRoutine = Run(CheckFinish());
}

Routine SuperWeaponsStage::CheckFinish() {
    while (IsBuildPhase()) co_await Hold();
    co_await Hold(ShortestAttempt);
    while (CreepFactory->SpawnedCount() > 0) co_await Hold();

    if (_superWeapons->UsedSuperweapon) {
        co_await Succeed();
    } else {
        Run(ShowFailedMessage());  // On its own, since it stops this check.
    }
}

Routine SuperWeaponsStage::Succeed() {
    // Set before the first wait, so that WatchTheBase leaves its loop and a late hit cannot fail a
    // won wave.
    _done = true;
    ShowAllLabels();
    Log::Info("Done");
    ShowDialogue();
    GameManager->DisablePause();
    QVProjectContext::Resolve<IStoreProvider>()->OpenAchievement("READY_FOR_BATTLE");
    co_await Say(_successMessage, _successAudio.Length(), _successAudio);
    DialogueView->Hide();
    GameManager->GameOver(true);
}

Routine SuperWeaponsStage::ShowFailedMessage() {
    RestartWave();
    ShowDialogue();
    co_await Say(_failedMessage, _failedAudio.Length(), _failedAudio);
    // A player who fired but let the base be hit skips the reminder. The flag must be read here,
    // before it is cleared for the next attempt.
    if (!_superWeapons->UsedSuperweapon) co_await PlayRepeat();

    ShowHud();
    _superWeapons->UsedSuperweapon = false;
    EnsureFinishCheck();
}

void SuperWeaponsStage::RestartWave() {
    // The old check goes first; left running, it would take the field emptied below for the end of
    // the wave.
    std::exchange(_checkRoutine, {}).Stop();
    CreepFactory->DespawnAll();
    GameManager->Health = GameManager->StartHp;
    _spawner->StopSpawn();
    GameManager->CurrentMode.Set(GameState::Building);
    GameManager->CurrentWave.Set(SuperWeaponsWave);
    GameManager->ResetWaveStarted();
    ShowOnlyLabels({Touch::X, Touch::Y, Touch::Grip}, {Touch::Grip});
}

}  // namespace Quorvil
