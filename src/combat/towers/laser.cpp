/*
 * Hurts the creeps along a beam by means of a capsule trigger. Init must come first, as it makes
 * the capsule; Setup then gives the figures and UpdatePosition lays the capsule between the beam's
 * ends. Triggers keep the list that Burn goes through at each tick.
 */
#include "combat/towers/laser.h"

#include <algorithm>

#include "engine/physics/capsule_collider.h"
#include "match/effects/effects_pooler.h"

namespace Quorvil {
namespace {

constexpr float Radius = 0.1f;
/// Metres by which the trigger lies below the beam, to catch low creeps.
constexpr float Sag = 0.05f;
constexpr int HitEffectMilliseconds = 800;

}  // namespace

void Laser::Init() {
    _capsules = &Object().Add<CapsuleCollider>();
    _capsules->SetTrigger(true);
    _capsules->SetRadius(Radius);
}

void Laser::Setup(EffectsPooler* pools, SceneObject* hitEffect, float damage, float shieldDamage, float tick) {
    _pools = pools;
    _hitEffect = hitEffect;
    _damage = damage;
    _shieldDamage = shieldDamage;
    _tick = tick;
}

void Laser::UpdatePosition(Vec3 start, Vec3 end) {
    // The capsule's length runs along its own up axis, hence the turn from up to the beam. The two
    // ends must differ to give a direction.
    Object().SetPose((start + end) / 2.0f - Vectors::Up * Sag, FromToRotation(Vectors::Up, Normalized(end - start)));
    _capsules->SetHeight(Distance(start, end));
}

void Laser::StartBurn(float duration) {
    // A duration of 2 with a tick of 0.3 gives 7 ticks, the first at once and the last after 1.8
    // seconds.
    Run(Burn(RoundToInt(duration / _tick)));
}

Routine Laser::Burn(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        for (const LivingCreep& creep : _index) {
            if (creep) creep->ApplyDamage(_damage, _shieldDamage, false);
        }
        co_await Seconds(_tick);
    }
}

void Laser::OnTriggerEnter(Collider& other) {
    CreepUnit* creep = CreepUnit::GroundCreepOf(other);
    // A second collider of the same creep would otherwise double its damage and its hit effect.
    if (!creep || std::ranges::count(_index, creep, &LivingCreep::Get) > 0) return;
    _index.emplace_back(creep);
    _pools->Spawn(_hitEffect, _capsules->ClosestPointOnBounds(creep->Position()), NoRotation, HitEffectMilliseconds);
}

void Laser::OnTriggerExit(Collider& other) {
    const CreepUnit* leaver = other.Object().Get<CreepUnit>();
    std::erase_if(_index, [&](const LivingCreep& creep) { return creep.Get() == leaver; });
}

}  // namespace Quorvil
