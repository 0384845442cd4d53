#pragma once

#include <deque>
#include <map>
#include <vector>

#include "core/execution_order.h"
#include "core/prelude.h"
#include "core/save/saved_records.h"
#include "engine/base/observable.h"
#include "engine/scene/timers.h"
#include "match/game_state.h"

namespace Engine {
class TextBase;
class Timeline;
}  // namespace Engine

namespace Quorvil {

class BalanceContainer;
class CreepFactory;
class CreepsTarget;
class CreepUnit;
class Dialogue;
class GameModifierBase;
class GameOverView;
class GameUIController;
class Hint;
class IStoreProvider;
class LevelData;
class Platform;
class QVPlayer;
class SaveManager;
class Spawner;
class TowerBase;
class TowerMenu;
class UpgradeManager;
struct CreepDied;
struct CreepReached;
struct TowerSold;
struct Wave;

using StateChangeEvent = Signal<GameState>;

/// The referee of a level: its state, waves, money, health and result. Nobody else keeps a copy of these.
///
/// The opening and the pause are in game_manager.cpp; the rest is in game_manager_{waves,economy,results}.cpp.
class GameManager : public Component {
public:
    /// The entry of the balance's difficulty table that is played.
    static constexpr int Difficulty = 1;

    void Describe(Fields& fields) override;
    void Validate() const override;

    // Waves.
    void StartNewWave() { StartWave(CurrentWave.Value()); }
    /// Ignored while a wave runs.
    void StartWave(int index);
    void EndWave();
    /// Removes every creep without reward.
    void BreakWave();
    void ResetWaveStarted() { _waveStarted = false; }
    /// The finale of the Buggy mode, which ends in a win.
    Routine TimelineFinish();
    /// The first is the control spawner, whose waves give the level's wave count, hints and bonuses.
    const std::vector<Ref<Spawner>>& Spawners() const { return _spawners; }
    /// The share of their strength that creeps gain with each wave played.
    float Multiplier() const;

    /// Whether the player has the field: a build phase or a wave, paused or not.
    bool IsInPlay() const {
        return CurrentMode.Value() == GameState::Building || CurrentMode.Value() == GameState::Fighting;
    }

    // Pausing.
    /// The pause button: toggles, and then ignores presses for a moment.
    void TryPause();
    void Pause();
    void Unpause();
    /// Makes the pause button deaf for the rest of the level.
    void DisablePause();

    // Money and health.
    /// Payments are negative; callers check the price first.
    void AddMoney(int amount) { Money.Set(Money.Value() + amount); }
    void AddHealth(int health);
    void ReceiveDamage(int amount);
    /// Health that the base repairs in each second of a fight.
    float HealRate() const { return _healRate; }
    static int GetTowerSellCost(int id, int level);
    /// Replaces a running modifier of the same type.
    void AddModifier(GameModifierBase& modifier);

    // The result.
    /// Does nothing once the level is won or lost.
    void GameOver(bool won);
    bool IsOver() const { return CurrentMode.Value() == GameState::Won || CurrentMode.Value() == GameState::Lost; }
    /// Rates a win by the share of health left, and pays the skill points that earlier wins have not.
    void CalcPoints(GameOverView& view, int points, float percent);
    void ResetRatingForLevel();

    // For tools that edit a level.
    bool HasSpawner(const Spawner& spawner) const;
    void RegisterSpawner(Spawner& spawner);
    void AddWave(Spawner& spawner);
    void AddWave();
    void RemoveWave(int index);

    // The level's data.
    bool Tutorial = false;    ///< No state is announced, and the last wave does not win.
    bool IsTutorial = false;  ///< Waves do not end by themselves, and only the first tower is on offer.
    Ref<LevelData> Current;
    Ref<LevelData> Next;
    Ref<Dialogue> StartDialogue;
    Ref<Timeline> SuccessTimeline;
    float SuccessTimelineDuration = 10;
    Ref<SceneObject> TpMesh;  ///< The teleport area, shown while a teleport is aimed.
    GameMode Mode = GameMode::Classic;
    float HackSpeed = 0;  ///< Progress for each second of a wave.
    float HackValue = 100;
    float HackDamage = 1;             ///< Progress lost with each hit on the base.
    float CreepStrengthOverride = 0;  ///< Replaces the balance's `Multiplier` unless 0.
    float RequiredMoney = 500;
    int RepeatFrom = 10;  ///< The first wave that is repeated, counted from 1.
    int StartHp = 100;
    int StartMoney = 100;
    int WavesCount = 0;  ///< Unless 0, `RegisterSpawner` gives a new spawner empty waves.

    // The running match.
    Observable<GameState> CurrentMode{GameState::Building};
    Observable<int> CurrentWave;  ///< The running or next wave, counted from 0.
    Observable<int> Money;
    Observable<float> Cooldown;  ///< The share of the early-start bonus that is still to be had.
    Observable<float> HackProgress;
    ObservableList<Ref<GameModifierBase>> Modifiers;
    int WaveCount = 0;
    int WavesPlayed = 0;
    int Health = 0;
    bool Paused = false;
    bool AnyTowerBuilt = false;
    bool RocketStrikeEnabled = false;
    bool CorrosionBombEnabled = false;
    std::map<int, int> UnlockedUpgradesLookup;  ///< The highest open level of each open kind of tower.
    LevelStatistics Statistics;

    Signal<> RecalculateLines;
    Signal<> PauseEnter;
    Signal<> PauseExit;
    Signal<> MissionComplete;
    Signal<> MissionFailed;
    StateChangeEvent StateChanged;

private:
    int Order() const override { return ExecutionOrder::GameManager; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ResolveServices();
    bool OpensWithDialogue() const;
    void CollectHints();
    void FadeIn();
    void AnnounceState(GameState state);
    void Init();
    Routine WaitDialogue();
    void ShowHintsOrHud();
    void ShowDebugText();

    const Wave& ControlWave(int index) const;
    void PayEarlyStartBonus();
    Routine CheckWaveEnd();
    void IntroduceNextWave();
    void StartCooldownRoutine();
    Routine RunCooldown();
    void RebuildLines();
    void PursueGoal();

    void StartEconomy();
    void TickModifiers();
    void RepairBase();
    void TickDroneWindow();
    void OnCreepDied(const CreepDied& death);
    void CountGunKill(CreepUnit& creep);
    void OnCreepReached(const CreepReached& arrival);
    void OnTowerSold(const TowerSold& sale);
    void OnTowerBuilt();
    void OnDropPickedUp();

    std::vector<Ref<Spawner>> _spawners;
    Ref<TextBase> _debugText;
    Ref<SceneObject> _debugTextTransform;

    Ref<CreepFactory> _creeps;
    Ref<BalanceContainer> _balance;
    Ref<GameUIController> _ui;
    Ref<SaveManager> _save;
    Ref<UpgradeManager> _upgrades;
    Ref<TowerMenu> _towerMenu;
    Ref<QVPlayer> _player;
    Ref<IStoreProvider> _storeProvider;
    std::vector<Ref<Platform>> _platforms;
    std::vector<Ref<CreepsTarget>> _targets;
    std::vector<Ref<TowerBase>> _towers;  ///< The templates of every kind and level.

    std::vector<Ref<Hint>> _hintsToShow;
    bool _canRun = false;  ///< The opening fade has begun.
    bool _canTriggerPause = true;
    TimerHandle _pauseRearm;
    bool _waveStarted = false;
    bool _finaleStarted = false;
    RoutineHandle _cooldownRoutine;
    RoutineHandle _waveCheck;

    float _healRate = 0;                 ///< Health for each second of a fight.
    float _healC = 0;                    ///< The share of the next point that has been repaired.
    std::deque<Ref<CreepUnit>> _drones;  ///< Those lately shot down with the gun.
    int _dronesCounter = 0;              ///< Frames since the oldest was forgotten.
};

}  // namespace Quorvil
