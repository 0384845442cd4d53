#pragma once

#include <span>
#include <string>
#include <vector>

#include "combat/i_attackable.h"
#include "core/audio/audio_with_volume.h"
#include "engine/base/observable.h"
#include "engine/navigation/path.h"

namespace Engine {
class Animator;
class Avoidance;
class BoxCollider;
class PathFollower;
class Seeker;
}  // namespace Engine

namespace Quorvil {

class CreepEffects;
class CreepFactory;
class DropFactory;
class EffectsPooler;
class GameManager;
class ICreepFeature;

namespace CreepTags {
inline constexpr std::string_view Ground = "Creep";
inline constexpr std::string_view Flying = "CreepFlying";
inline constexpr std::string_view Buggy = "Buggy";
}  // namespace CreepTags

/// A unit that walks the lanes from its spawn point to one of its goals. An instance is pooled and lives many lives,
/// in many levels, so whoever keeps a creep keeps it as a `LivingCreep`.
class CreepUnit : public Component, public IAttackable {
public:
    /// The kind that is ours: it hacks the goal that it reaches.
    static constexpr int HackingId = 12;

    /// What hit points or shield have grown to after `waveIndex` waves.
    static float GetCreepHp(float baseHp, float multiplier, int waveIndex);
    /// The walking enemy that a trigger has met; null for a drone, a buggy and anything else.
    static CreepUnit* GroundCreepOf(const Engine::Collider& collider);

    void Describe(Fields& fields) override;

    void Inject(CreepFactory* factory, EffectsPooler* pooler, DropFactory* dropFactory);
    /// Begins a life. A creep finds its own way, whatever `path` the spawner suggests.
    virtual void Setup(SceneObject& start, std::span<const Ref<SceneObject>> targets, PathHandle path = {});
    /// Takes it out of play without reward or event. A second removal does nothing.
    void Die(bool returned, bool sound);
    /// Freezes it until it is given a new path.
    void GameOver();
    /// Looks for a new way shortly, once the gates have changed the lanes.
    void Recalculate();

    float CurrentHp() const override { return Hp.Value(); }
    void ApplyDamage(float amount, float shieldMultiplier, bool fromPlayer) override;
    void ApplyEffect(const CreepEffect& effect) override;
    void ApplyHeal(float amount) override;

    /// Whether this creep's presence alone is not enough to keep the miners working.
    virtual bool StopHarvesters() const { return false; }
    /// Counts this instance's lives.
    unsigned LifeNumber() const { return _lifeNumber; }
    bool FullHp() const;
    /// Where the health bar belongs.
    Vec3 OverlayPosition() const;
    /// Scales the walk and its animation alike.
    void SetSpeed(float factor);
    bool Stopped() const;
    void SetStopped(bool stopped);

    int Id = 0;  ///< The kind, and the template's index in the list of all.
    std::string InstanceId;
    float Interval = 2;  ///< Seconds for which a spawner waits after releasing one.
    float Speed = 3.5f;  ///< Metres a second, without effects.
    int MaxHp = 100;
    int MaxShield = 100;
    float ShieldRestoreDelay = 1;  ///< Seconds after the last hit.
    float ShieldRestoreSpeed = 1;  ///< Points a second.
    int MoneyReward = 10;
    int Points = 0;
    int Damage = 1;  ///< To the base.
    float HackDamage = 0.1f;
    bool CanDrop = false;

    Ref<SceneObject> Model;  ///< Its origin is the collider's centre.
    Ref<SceneObject> OverlayAnchor;
    Ref<SceneObject> DestroyEffect;
    AudioWithVolume DestroySound;
    Ref<AudioSource> Audio;  ///< Plays for as long as the creep lives.
    float FloatDuration = 1;
    float FloatAmplitude = 0.1f;
    float AnimationSpeed = 1;

    // Found as the creep first wakes.
    Ref<CreepEffects> EffectsController;
    Ref<Engine::Animator> Animator;
    Ref<PathFollower> Agent;
    Ref<Engine::Seeker> Seeker;
    Ref<BoxCollider> Collider;

    Ref<GameManager> Game;  ///< The current level's.
    Observable<float> Hp;
    Observable<float> Shield;
    bool Dead = false;  ///< From death or removal until the next set-up.
    Vec3 BeforeDeathPosition{0};

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    /// Puts back whatever the last life changed.
    void Revive();
    void RestoreShield();
    void CenterCollider();

private:
    void ShowHeadsetVariant();
    void BuildPath(Vec3 from);
    Routine ChooseGoal(Ref<NavGraph> lanes, Vec3 from);
    void WalkTo(Ref<NavGraph> lanes, Vec3 from, Vec3 goal);
    void Kill(bool fromPlayer);
    void TryDropCrate();
    void DisableFeatures();
    Routine Death(bool fromPlayer);
    Routine Hover();

    bool _disableBoost = false;
    bool _floating = false;
    Ref<SceneObject> _floatingTarget;
    std::vector<Ref<SceneObject>> _enableQuest1;  ///< The flat screen counts as that headset too.
    std::vector<Ref<SceneObject>> _disableQuest1;

    Ref<CreepFactory> _factory;
    Ref<EffectsPooler> _pooler;
    Ref<DropFactory> _dropFactory;
    Ref<Avoidance> _rvo;
    Ref<AudioSource> _source;
    Vec3 _modelRestPosition{0};
    Vec3 _overlayOffset{0};

    std::vector<Ref<SceneObject>> _targets;
    std::vector<Ref<ICreepFeature>> _features;
    RoutineHandle _goalChoice;
    RoutineHandle _floatRoutine;
    unsigned _lifeNumber = 0;
    float _shieldTimer = 0;  ///< Seconds since the last hit.
    bool _stopped = false;
};

}  // namespace Quorvil
