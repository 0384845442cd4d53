/*
 * Releases one spawner's creeps and keeps an alert with its off-screen pointer in step with the
 * waves. StartSpawn runs SpawnWave as a coroutine, which plays the wave's entries through
 * SpawnSubWave, and that rents creeps from the factory one at a time. RebuildLine picks the
 * alert's state from the game manager's current wave, at the start of a wave and whenever a
 * subscribed event asks for it. Start must run before any spawning, because it resolves the
 * objects used here.
 */
#include "match/spawning/spawner.h"

#include "combat/creeps/creep_unit.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/events/events.h"
#include "core/routines/coroutine_runner.h"
#include "engine/assets/fields.h"
#include "engine/canvas/off_screen_indicator.h"
#include "match/game_manager.h"
#include "match/rig/qv_player.h"
#include "match/routes/waypoint.h"
#include "match/spawning/alert.h"
#include "match/spawning/creep_factory.h"
#include "ui/level/game_ui_controller.h"

namespace Quorvil {
namespace {

// The kinds of off-screen pointer.
constexpr int ThisWavePointer = 0;
constexpr int NextWavePointer = 1;

}  // namespace

REGISTER_TYPE(Spawner);

void Spawner::Describe(Fields& fields) {
    fields.Optional("StartPoint", StartPoint);
    fields.Optional("Waves", Waves);
    fields.Optional("Target", _target);
    fields.Optional("AdditionalTargets", _additionalTargets);
}

void Spawner::Awake() {
    _goals = _additionalTargets;
    _goals.insert(_goals.begin(), _target);
}

void Spawner::Start() {
    if (!StartPoint) StartPoint = Object().GetInChildren<Waypoint>();
    _alert = Object().GetInChildren<Alert>();
    _factory = QVProjectContext::Resolve<CreepFactory>();
    _gameManager = QVSceneContext::Resolve<GameManager>();
    _offScreen = QVSceneContext::Resolve<OffScreenIndicator>();
    _ui = QVSceneContext::Resolve<GameUIController>();
    _player = QVSceneContext::Resolve<QVPlayer>();
    _alert->ForceDisable();

    Events::Subscribe<WaveEnded>(this, &Spawner::RebuildLine);
    Events::Subscribe<EnterBuildMode>(this, &Spawner::RebuildLine);
    _gameManager->RecalculateLines.Subscribe(this, &Spawner::RebuildLine);
    _gameManager->MissionComplete.Subscribe(this, &Spawner::GameOver);
    _gameManager->MissionFailed.Subscribe(this, &Spawner::GameOver);
    // The resume's full fade has just taken every off-screen pointer away.
    _gameManager->PauseExit.Subscribe(this, &Spawner::ShowPointer);
}

// Until Start has resolved the manager this looks it up in the scenes, so Active and
// IsControlSpawner can be asked before then.
const GameManager& Spawner::Game() const {
    return _gameManager ? *_gameManager : *Ref(Scenes::Find<GameManager>());
}

bool Spawner::IsControlSpawner() const {
    return Game().Spawners().at(0) == this;
}

bool Spawner::Active() const {
    return HasCreepsIn(Game().CurrentWave.Value());
}

// A negative index or one past the end counts as a wave without creeps, so callers may pass wave +
// 1 unchecked.
bool Spawner::HasCreepsIn(int wave) const {
    return wave >= 0 && wave < std::ssize(Waves) && !Waves[wave].SubWaves.empty();
}

void Spawner::StartSpawn(int index) {
    if (HasCreepsIn(index)) _currentSpawn = Run(SpawnWave(index));
}

void Spawner::StopSpawn() {
    _currentSpawn.Stop();
    for (RoutineHandle& routine : _parallelRoutines) routine.Stop();
}

void Spawner::GameOver() {
    StopSpawn();
    // Clearing the stored kind keeps PauseExit from bringing the pointer back afterwards.
    SetPointer(std::nullopt);
}

void Spawner::SetPointer(std::optional<int> kind) {
    _pointer = kind;
    ShowPointer();
}

void Spawner::ShowPointer() {
    _offScreen->RemoveTarget(_alert->Object());
    if (_pointer) _offScreen->AddTarget(_alert->Object(), *_pointer);
}

void Spawner::RebuildLine() {
    Log::Info("Rebuild");
    const int wave = _gameManager->CurrentWave.Value();
    // Read once, so that both tests in a branch judge the state from before this call, even if
    // Enable changes it.
    const AlertState state = _alert->State;
    if (HasCreepsIn(wave)) {
        SetPointer(ThisWavePointer);
        if (state == AlertState::Hidden) _alert->Enable(false);
        if (state == AlertState::Disabled) _alert->ToActive(false);
    } else if (HasCreepsIn(wave + 1)) {
        SetPointer(NextWavePointer);
        if (state != AlertState::Disabled) _alert->ToInactive(state == AlertState::Hidden);
    } else {
        SetPointer(std::nullopt);
        // Here neither wave has creeps. The alert is disabled only while the next wave is still
        // within Waves; past the end it stays as it is.
        if (wave + 1 < std::ssize(Waves) && state != AlertState::Hidden) _alert->Disable(true);
    }
}

Routine Spawner::SpawnWave(int index) {
    RebuildLine();
    _ui->Set(GameUIState::Game, false);
    if (index == 0 && IsControlSpawner()) _player->ShowConnection();

    Spawning = true;
    const std::vector<WaveEntry> entries = Waves[index].SubWaves;
    for (const WaveEntry& entry : entries) {
        // An entry that is waited for holds back those after it, while a parallel one lets the
        // loop go on. With A parallel, then B and C not, A and B overlap and C begins after B.
        if (entry.WaitUntilFinish) {
            co_await SpawnSubWave(entry);
        } else {
            _parallelRoutines.push_back(CoroutineRunner::Start(this, SpawnSubWave(entry)));
        }
    }
    // Parallel entries can outlast the loop, and the wave is not over until they have ended too.
    co_await While([&] { return std::ranges::any_of(_parallelRoutines, &RoutineHandle::IsRunning); });
    _parallelRoutines.clear();
    Spawning = false;

    SetPointer(std::nullopt);
    if (HasCreepsIn(_gameManager->CurrentWave.Value() + 1)) {
        _alert->ToInactive(false);
    } else {
        _alert->Disable(false);
    }
}

// The entry is taken by value so that the coroutine owns it across its waits. The interval follows
// the last creep as well: 3 creeps, a delay of 2.5 and an interval of 1 take 5.5 seconds.
Routine Spawner::SpawnSubWave(WaveEntry entry) {
    const Ref<CreepUnit> original = QVProjectContext::Resolve<Templates<CreepUnit>>()->All.at(entry.Creep);
    co_await Seconds(entry.SpawnDelay);
    for (int i = 0; i < entry.Count; ++i) {
        SpawnCreep(*original);
        co_await Seconds(original->Interval);
    }
}

void Spawner::SpawnCreep(const CreepUnit& original) {
    // Wave 0 keeps the template's values and later waves scale them. The base comes from the
    // template and not from the rented creep, so a reused creep is not strengthened twice.
    const auto strengthen = [&](int base) {
        if (_gameManager->CurrentWave.Value() <= 0) return base;
        return RoundToInt(
            CreepUnit::GetCreepHp(static_cast<float>(base), _gameManager->Multiplier(), _gameManager->WavesPlayed));
    };
    CreepUnit& creep = _factory->Rent(original.Id);
    creep.MaxHp = strengthen(original.MaxHp);
    creep.MaxShield = strengthen(original.MaxShield);
    creep.Setup(StartPoint->Object(), _goals, _defaultPath);
}

}  // namespace Quorvil
