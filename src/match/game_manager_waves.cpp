/*
 * Runs the cycle of waves and cooldowns until the match is decided. StartWave sets the spawners
 * going and CheckWaveEnd waits for the field to empty. EndWave then picks the next wave, and a
 * cooldown follows, after a hint if there is a new one. Classic ends here after the last wave,
 * while PursueGoal watches the goals of the other modes. _waveStarted and _finaleStarted keep a
 * wave from starting on top of another or during the finale.
 */
#include "core/content/balance_container.h"
#include "core/content/hint.h"
#include "core/events/events.h"
#include "core/save/save_manager.h"
#include "core/store/i_store_provider.h"
#include "engine/motion/timeline.h"
#include "match/game_manager.h"
#include "match/spawning/creep_factory.h"
#include "match/spawning/spawner.h"
#include "ui/level/game_ui_controller.h"
#include "ui/level/hint_view.h"
#include "ui/level/hud_view.h"

namespace Quorvil {
namespace {

/// Seconds for which a wave runs at the least.
constexpr float ShortestWave = 5;
constexpr float WaveCheckInterval = 0.1f;

}  // namespace

// The first spawner's list speaks for all of them, so there must be at least one spawner, and its
// waves must reach this index.
const Wave& GameManager::ControlWave(int index) const {
    return _spawners.at(0)->Waves.at(index);
}

float GameManager::Multiplier() const {
    if (CreepStrengthOverride != 0) return CreepStrengthOverride;
    return BalanceContainer::Instance().DifficultyMultiplier.at(Difficulty);
}

void GameManager::StartWave(int index) {
    if (_waveStarted || _finaleStarted || IsOver()) return;
    CurrentWave.Set(index);
    _waveStarted = true;
    CurrentMode.Set(GameState::Fighting);

    if (Cooldown.Value() > 0) PayEarlyStartBonus();
    for (Spawner* spawner : _spawners) spawner->StartSpawn(index);
    Events::Fire(Quorvil::StartWave{.Index = CurrentWave.Value()});
    // No check runs in the tutorial, so there EndWave has to be called from elsewhere.
    if (!IsTutorial) _waveCheck = Run(CheckWaveEnd());
}

void GameManager::PayEarlyStartBonus() {
    const int maxBonus = ControlWave(std::clamp(WavesPlayed + 1, 0, WaveCount - 1)).MaxBonus;
    // Cooldown is the share still left, so with half of it to go a MaxBonus of 25 gives 12.5,
    // rounded up to 13.
    const int bonus = CeilToInt(Cooldown.Value() * static_cast<float>(maxBonus));
    AddMoney(bonus);
    Events::Fire(WaveBonus{.Money = bonus});
}

Routine GameManager::CheckWaveEnd() {
    co_await Seconds(ShortestWave);
    do {
        co_await Seconds(WaveCheckInterval);
    } while (_creeps->SpawnedCount() > 0 || std::ranges::any_of(_spawners, [](Spawner* s) { return s->Spawning; }));
    EndWave();
}

void GameManager::EndWave() {
    if (IsOver()) return;
    _waveCheck.Stop();
    ++WavesPlayed;
    if (!AnyTowerBuilt) _storeProvider->OpenAchievement("LAST_MAN_STANDING");

    const int next = CurrentWave.Value() + 1;
    // RepeatFrom counts from one and the index from zero. With 10 waves and RepeatFrom 4, the wave
    // after index 9 is index 3, while Classic goes on to 10 and so leaves the range tested below.
    CurrentWave.Set(Mode != GameMode::Classic && next == WaveCount ? RepeatFrom - 1 : next);
    _waveStarted = false;

    if (CurrentWave.Value() < WaveCount) {
        IntroduceNextWave();
    } else if (Mode == GameMode::Classic && !Tutorial) {
        return GameOver(true);
    } else {
        CurrentWave.Set(RepeatFrom - 1);
        StartCooldownRoutine();
    }
    RecalculateLines.Emit();
}

void GameManager::IntroduceNextWave() {
    Hint* hint = ControlWave(CurrentWave.Value()).Hint;
    // With a new hint the cooldown starts from the view's callback instead, and the mode stays as
    // it was until then.
    if (!hint || _save->WasHintShown(hint->Id)) return StartCooldownRoutine();

    HintView& view = *_ui->GetView<HintView>(GameUIState::Hint);
    view.ReturnTo(GameUIState::Game);
    view.Set(hint);
    _ui->Set(GameUIState::Hint, false);
    _save->SetHintShown(hint->Id);
    view.SetCallback([game = Ref(this)] { game->StartCooldownRoutine(); });
}

void GameManager::StartCooldownRoutine() {
    if (IsOver()) return;
    CurrentMode.Set(GameState::Building);
    // Two cooldowns running at once would both write to Cooldown.
    _cooldownRoutine.Stop();
    _cooldownRoutine = Run(RunCooldown());
    RebuildLines();
}

Routine GameManager::RunCooldown() {
    for (float left = 1; left > 0; left -= Time::Delta() / _balance->Cooldown) {
        Cooldown.SetAndNotify(left);
        co_await NextFrame();
    }
    // The loop ends without showing a zero. A small remainder left here would make StartWave pay
    // an early start bonus.
    Cooldown.SetAndNotify(0);
}

void GameManager::RebuildLines() {
    for (Spawner* spawner : _spawners) spawner->RebuildLine();
}

void GameManager::PursueGoal() {
    if (Mode == GameMode::Classic || _finaleStarted) return;
    if (Mode == GameMode::Farm) {
        if (static_cast<float>(Money.Value()) >= RequiredMoney) GameOver(true);
        return;
    }

    // The state is still Fighting while the next wave's hint is open.
    if (_waveStarted) HackProgress.Set(HackProgress.Value() + Time::Delta() * HackSpeed);
    if (HackProgress.Value() < HackValue) return;

    if (Mode == GameMode::Buggy && SuccessTimeline) {
        Run(TimelineFinish());
    } else {
        GameOver(true);
    }
}

Routine GameManager::TimelineFinish() {
    _finaleStarted = true;
    // The despawn below empties the field, which the check would take for the end of the wave.
    _waveCheck.Stop();
    for (Spawner* spawner : _spawners) spawner->GameOver();
    BreakWave();
    _ui->GetView<HUDView>(GameUIState::Game)->Hide();

    SuccessTimeline->Object().SetActive(true);
    SuccessTimeline->Play();
    co_await Seconds(SuccessTimelineDuration);

    _storeProvider->OpenAchievement("LONG_WAY_HOME");
    GameOver(true);
}

void GameManager::BreakWave() {
    _creeps->DespawnAll();
    _ui->Set(GameUIState::Game, false);
}

bool GameManager::HasSpawner(const Spawner& spawner) const {
    return std::ranges::any_of(_spawners, [&](const Spawner* each) { return each == &spawner; });
}

void GameManager::RegisterSpawner(Spawner& spawner) {
    // A spawner listed twice would be started twice for each wave.
    if (HasSpawner(spawner)) return;
    _spawners.emplace_back(&spawner);
    if (WavesCount >= 1) spawner.Waves.resize(spawner.Waves.size() + WaveCount);
}

void GameManager::AddWave(Spawner& spawner) {
    spawner.Waves.emplace_back();
}

// Growing all the lists together keeps an index meaning the same wave for each spawner.
void GameManager::AddWave() {
    for (Spawner* spawner : _spawners) AddWave(*spawner);
}

void GameManager::RemoveWave(int index) {
    for (Spawner* spawner : _spawners) {
        std::vector<Wave>& waves = spawner->Waves;
        if (index >= 0 && index < std::ssize(waves)) waves.erase(waves.begin() + index);
    }
}

}  // namespace Quorvil
