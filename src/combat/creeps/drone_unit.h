#pragma once

#include <optional>

#include "combat/creeps/creep_unit.h"

namespace Engine {
class TrailRenderer;
}

namespace Quorvil {

class BaseWeapon;
class QVPlayer;

/// A flying creep that leaves the base alone: it keeps in front of the player and shoots at the drone gun.
class DroneUnit : public CreepUnit {
public:
    void Describe(Fields& fields) override;

    void Setup(SceneObject& start, std::span<const Ref<SceneObject>> targets, PathHandle path = {}) override;
    bool StopHarvesters() const override { return true; }

    /// Heads for another point in front of the player.
    void SetRandomPoint();
    void Shoot(BaseWeapon& weapon);
    // Of the rotors' sound.
    void Pause();
    void UnPause();

    Vec3 RandomPositionInFrontOfPlayer() const;
    Vec3 GetPointAroundPlayer() const;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void Engage();
    void UpdateRotorVolume();
    void ShowTrails(bool shown);
    Vec3 GunPosition() const;
    Routine TakeOff(Vec3 from, Vec3 to);
    Routine Repath();
    Routine Fire();
    Routine Bob();

    float _repathDelay = 5;  ///< Seconds of real time.
    float _distanceToPlayer = 1;
    float _randomCircleRadius = 0.5f;
    float _shootStartDistance = 1.2f;  ///< From the rig's origin, which in a headset is on the floor.
    float _shootEndDistance = 1.7f;
    float _rotationDampening = 10;  ///< Degrees a second.
    float _takeOffDistance = 1;
    float _takeOffDuration = 1;
    float _shootDelay = 0.5f;
    float _accuracyRandom = 0.1f;  ///< Metres by which a shot may be off, along each axis.
    AudioWithVolume _shootClip;
    Ref<AudioSource> _flySoundSource;

    std::vector<Ref<BaseWeapon>> _weapons;
    std::vector<Ref<TrailRenderer>> _trails;
    Ref<QVPlayer> _player;
    Ref<NavGraph> _airGraph;
    std::optional<Vec3> _prevPoint;
    RoutineHandle _shootRoutine;
};

}  // namespace Quorvil
