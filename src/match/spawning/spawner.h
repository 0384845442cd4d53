#pragma once

#include <optional>
#include <vector>

#include "core/prelude.h"
#include "engine/navigation/path.h"
#include "match/spawning/wave.h"

namespace Engine {
class OffScreenIndicator;
}

namespace Quorvil {

class Alert;
class CreepFactory;
class CreepUnit;
class GameManager;
class GameUIController;
class QVPlayer;
class Waypoint;

/// A place where creeps come out. Wave i of every spawner belongs to the level's wave i.
class Spawner : public Component {
public:
    void Describe(Fields& fields) override;

    /// Does nothing for a wave in which this spawner has no part.
    void StartSpawn(int index);
    /// Leaves `Spawning` as it is.
    void StopSpawn();
    void GameOver();
    /// Makes the alert and its off-screen pointer tell of the current and the next wave.
    void RebuildLine();
    void AddDefaultPath(PathHandle path) { _defaultPath = std::move(path); }

    bool IsControlSpawner() const;
    /// Whether creeps come from here in the current wave.
    bool Active() const;
    /// The main goal, and then the additional ones.
    const std::vector<Ref<SceneObject>>& Goals() const { return _goals; }
    const PathHandle& DefaultPath() const { return _defaultPath; }

    Ref<Waypoint> StartPoint;  ///< By default the first among the children.
    std::vector<Wave> Waves;
    bool Spawning = false;

private:
    void Awake() override;
    void Start() override;

    bool HasCreepsIn(int wave) const;
    const GameManager& Game() const;
    /// The kind of off-screen pointer at the alert, or none.
    void SetPointer(std::optional<int> kind);
    /// Puts the pointer back, for when something has cleared the indicator.
    void ShowPointer();
    Routine SpawnWave(int index);
    Routine SpawnSubWave(WaveEntry entry);
    void SpawnCreep(const CreepUnit& original);

    Ref<SceneObject> _target;
    std::vector<Ref<SceneObject>> _additionalTargets;

    Ref<Alert> _alert;
    Ref<CreepFactory> _factory;
    Ref<GameManager> _gameManager;
    Ref<OffScreenIndicator> _offScreen;
    Ref<GameUIController> _ui;
    Ref<QVPlayer> _player;

    std::vector<Ref<SceneObject>> _goals;
    PathHandle _defaultPath;
    std::optional<int> _pointer;
    RoutineHandle _currentSpawn;
    std::vector<RoutineHandle> _parallelRoutines;
};

}  // namespace Quorvil
