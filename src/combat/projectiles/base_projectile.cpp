/*
 * Gives shots their movement, hit tests and hit effects. `Setup` arms a shot, and a derived `Tick`
 * can then call `MoveInDirection`, which sweeps for anything in the way, or `MoveToCreep`, which
 * closes in on `Target`. Both report a hit to the derived `OnHit`, which decides on the damage and
 * on the return to the pool.
 */
#include "combat/projectiles/base_projectile.h"

#include "combat/projectiles/projectiles_pool.h"
#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/physics.h"
#include "match/effects/effects_pooler.h"
#include "match/spawning/creep_factory.h"

namespace Quorvil {
namespace {

constexpr float AimHeight = 0.1f;  ///< Metres above a creep's feet.
constexpr float HitDistance = 0.1f;

}  // namespace

void BaseProjectile::Describe(Fields& fields) {
    fields.Optional("Player", Player);
    fields.Optional("Speed", Speed).Positive();
    fields.Optional("Timer", Timer).Positive();
    fields.Optional("HitEffect", HitEffect);
    fields.Optional("HitMask", HitMask);
    fields.Optional("SpherecastRadius", SpherecastRadius).Positive();
    fields.Optional("HitClip", HitClip);
}

void BaseProjectile::Awake() {
    _creepFactory = QVProjectContext::Resolve<CreepFactory>();
    _effectsPooler = QVProjectContext::Resolve<EffectsPooler>();
    _creepsMask = LayerMask::Of({"Creep", "Creep_Flying"});
}

void BaseProjectile::Setup(float damage, std::span<const CreepEffect> effects, CreepUnit* target,
                           float shieldMultiplier) {
    _shieldMultiplier = shieldMultiplier;
    Effects.assign(effects.begin(), effects.end());
    Target = target;
    Damage = damage;
    // Comes last so that an override of `OnSpawn` sees the new target, damage and effects.
    OnSpawn();
}

void BaseProjectile::MoveInDirection() {
    const Vec3 from = Position();
    // At the default speed of 50, a frame of 0.02 seconds covers 1 metre, so the check needs the
    // old position to sweep from.
    Object().SetPosition(from + Object().Forward() * (Speed * Time::Delta()));
    CheckCollisionRaycast(from);
}

void BaseProjectile::CheckCollisionRaycast(Vec3 from) {
    const float distance = Distance(from, Position());
    if (distance == 0) return;  // A pause.

    const Ray way{from, Object().Forward()};
    // The player's shot first looks for creeps with a wide sweep, so a near miss counts, and only
    // then tests `HitMask` with a thin ray. Other shots sweep `HitMask` once.
    auto hit = Physics::SphereCast(way, SpherecastRadius, distance, Player ? _creepsMask : HitMask);
    if (!hit && Player) hit = Physics::Raycast(way, distance, HitMask);
    if (hit) OnHit(FindAttackable(hit->Object()), hit->Point);
}

void BaseProjectile::MoveToCreep() {
    // `Target` reads as null once the creep has died, and the shot then goes back without a hit.
    if (!Target) return ReturnToPool();
    Object().SetPosition(MoveTowards(Position(), AimPoint(), Speed * Time::Delta()));
    CheckCollisionPosition();
}

void BaseProjectile::CheckCollisionPosition() {
    if (Distance(Position(), AimPoint()) < HitDistance) OnHit(Target.Get(), AimPoint());
}

Vec3 BaseProjectile::AimPoint() const {
    // Callers check `Target` first, as its `operator->` throws when the creep is gone.
    return Target->Position() + Vectors::Up * AimHeight;
}

void BaseProjectile::FaceTarget() {
    if (Target) Object().LookAt(AimPoint());
}

void BaseProjectile::SpawnHit(Vec3 point, bool playHit, int milliseconds) {
    _effectsPooler->Spawn(HitEffect, point, NoRotation, milliseconds);
    if (playHit) QVAudio::PlaySfx(HitClip, point);
}

void BaseProjectile::ReturnToPool() {
    Pool->Return(*this);
}

IAttackable* BaseProjectile::FindAttackable(const SceneObject& object) const {
    // The factory is asked first; other attackables are found by their component, and scenery
    // gives null.
    IAttackable* creep = _creepFactory->FindAttackable(object);
    return creep ? creep : object.Get<IAttackable>();
}

const std::vector<Ref<Collider>>& BaseProjectile::CollidersAround(Vec3 point, float radius, LayerMask mask) {
    Physics::OverlapSphere(point, radius, mask, _around);
    return _around;
}

}  // namespace Quorvil
