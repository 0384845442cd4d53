#pragma once

#include <span>
#include <vector>

#include "combat/creeps/creep_effect.h"
#include "combat/creeps/living_creep.h"
#include "core/audio/audio_with_volume.h"

namespace Quorvil {

class BaseProjectilesPool;
class CreepFactory;
class EffectsPooler;
class IAttackable;

/// A pooled shot. It moves, hits and expires only in its pool's tick.
class BaseProjectile : public Component {
public:
    void Describe(Fields& fields) override;

    /// Arms a shot that has just been spawned. `target` is for the kinds that home, and may be null.
    void Setup(float damage, std::span<const CreepEffect> effects, CreepUnit* target, float shieldMultiplier);

    virtual void OnSpawn() {}
    virtual void OnDespawn() {}
    virtual void Tick() = 0;

    Ref<BaseProjectilesPool> Pool;
    int Id = 0;             ///< Unique in its pool.
    float DespawnTime = 0;  ///< Game time.
    float Damage = 0;
    bool Player = false;  ///< From the drone gun: it is generous towards creeps, and its kills are the player's.
    float Speed = 50;     ///< Metres a second.
    float Timer = 5;      ///< Seconds of flight.
    std::vector<CreepEffect> Effects;
    Ref<SceneObject> HitEffect;
    LayerMask HitMask;
    float SpherecastRadius = 0.1f;
    AudioWithVolume HitClip;
    LivingCreep Target;

protected:
    static constexpr int HitEffectMilliseconds = 200;
    static constexpr int BlastEffectMilliseconds = 300;

    void Awake() override;
    /// `attackable` is null for scenery.
    virtual void OnHit(IAttackable* attackable, Vec3 hitPosition) = 0;

    /// The tick of a straight shot. It sweeps the whole of the frame's way, so a slow frame skips nothing.
    void MoveInDirection();
    /// The tick of a homing shot.
    void MoveToCreep();
    void FaceTarget();

    void SpawnHit(Vec3 point, bool playHit, int milliseconds = HitEffectMilliseconds);
    void ReturnToPool();
    IAttackable* FindAttackable(const SceneObject& object) const;
    /// The list holds until the next call.
    const std::vector<Ref<Collider>>& CollidersAround(Vec3 point, float radius, LayerMask mask);

    float _shieldMultiplier = 1;
    LayerMask _creepsMask;

private:
    void CheckCollisionRaycast(Vec3 from);
    void CheckCollisionPosition();
    Vec3 AimPoint() const;

    Ref<EffectsPooler> _effectsPooler;
    Ref<CreepFactory> _creepFactory;
    std::vector<Ref<Collider>> _around;
};

}  // namespace Quorvil
