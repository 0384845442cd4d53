#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/towers/target_priority.h"
#include "core/audio/audio_with_volume.h"
#include "core/localization/localized_string.h"
#include "match/upgrades/i_refresh_upgrades.h"

namespace Engine {
class Sprite;
class TextBase;
}  // namespace Engine

namespace Quorvil {

class CreepDetector;
class CreepUnit;
class GameManager;
class UpgradeGraph;
class UpgradeManager;
struct CreepTarget;

/// What all towers share: finding a target, turning to it, sweeping while idle, and recoil. Its pad disables it while
/// it is being built, sold or jammed.
class TowerBase : public Component, public IRefreshUpgrades {
public:
    void Describe(Fields& fields) override;
    void RefreshUpgrades() override { GetParameters(); }

    /// Makes the tower ready to fight. Only the first call does anything.
    void Setup();
    virtual void OnBuildStart() {}
    /// Before it is sold or replaced.
    virtual void OnDestroyStart() {}
    virtual void OnJammed() {}
    virtual std::string GetStats() const { return {}; }

    void StopSeek();
    void TryContinueSeek();

    const CreepTarget* Target() const;
    /// Whether the yaw pivot points at the target.
    bool IsCurrentAngleValid() const;
    /// Whether the tower can tilt far enough for the target; false without one.
    bool IsCurrentTargetAngleValid() const;
    bool IsAngleValidFor(const SceneObject& target) const;

    int Id = 0;         ///< The kind.
    int UpgradeId = 0;  ///< The level, from 0.
    LocalizedString Name;
    Ref<Sprite> Icon;
    Ref<TowerBase> Next;  ///< The next level's template.
    Ref<Quorvil::UpgradeGraph> UpgradeGraph;
    int Cost = 0;
    float BuildTime = 1;  ///< Seconds.

    Vec2 AttackRange{0};  ///< The farthest and the nearest, in metres.
    TargetPriority Priority = TargetPriority::Nearest;
    bool IgnoreFocusedTargets = false;  ///< Prefers creeps that it has not shot yet.
    float Damage = 1;
    float ShieldDamage = 1;  ///< A factor on the damage to a shield.

    Ref<SceneObject> VerticalPivot;                  ///< Yaws.
    std::vector<Ref<SceneObject>> HorizontalPivots;  ///< Pitch. The first is also the tower's eye.
    bool RotateXAxis = true;                         ///< Whether they do pitch.
    float FollowTargetSpeed = 5;                     ///< Degrees a second.
    float AngleTolerance = 15;                       ///< Degrees off target at which it may fire.
    float SeekSpeedPerAngle = 0.1f;                  ///< Degrees a millisecond of the idle sweep.
    float PatrolDelay = 1.5f;                        ///< Seconds without a target before the sweep.

    std::vector<Ref<SceneObject>> ShootPoints;
    Ref<SceneObject> MuzzleFlash;
    AudioWithVolume ShootClip;
    bool Animate = false;
    bool AnimateAll = false;                  ///< Every shot throws all barrels back.
    std::vector<Ref<SceneObject>> ToAnimate;  ///< The barrels.
    float RollbackAmount = 0.35f;             ///< Metres of recoil.
    Ref<TextBase> Debugtext;

    Ref<CreepDetector> Detector;  ///< Made by `Setup`.

protected:
    /// Seconds for which a muzzle or hit effect is left on.
    static constexpr float EffectSeconds = 0.8f;

    void Awake() override;
    void Update() override;
    /// The kind's own share of `Setup`, after `GetParameters`.
    virtual void OnSetup() {}
    /// Reads the upgraded values.
    virtual void GetParameters() {}
    /// Runs in every frame in which the tower has something to shoot at.
    virtual void Aim();
    virtual void Disengage();

    /// Only while there is a `Target`.
    CreepUnit& TargetCreep() const;
    void AimTo(Vec3 position);
    void AnimateShoot(int barrel, int muzzle, float rate, float returnFactor);
    /// For `Validate`: throws unless ToAnimate has the first `count` barrels, when shots throw them back one at a time.
    void RequireBarrels(std::size_t count) const;
    /// Switches an effect on from its start, and off again when it has played.
    void Flash(SceneObject& effect);
    /// Marks the target as shot and looks for another. After `seconds` of real time all may be shot again.
    void SpreadFire(float seconds);
    /// Has the tower's sound wait while the game is paused.
    void PauseSoundWithGame();

    std::vector<Ref<SceneObject>> Muzzles;  ///< One for each shoot point.
    Ref<AudioSource> Source;
    Ref<GameManager> _gameManager;
    Ref<UpgradeManager> _upgrades;

private:
    void Start() override;
    void CreateMuzzles();
    bool IsEngaged() const;
    void Idle();
    void RestartSeek();
    Routine Seek();
    void Recoil(int barrel, SceneObject* muzzle, float backSeconds, float returnSeconds);
    void ShowDebugText();

    std::vector<Vec3> _startPos;  ///< Of each barrel at rest.
    std::optional<RoutineHandle> _seekRoutine;
    bool _setup = false;
    bool _wasPlaying = false;
};

}  // namespace Quorvil
