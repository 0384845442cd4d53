/*
 * Deals all the strike's damage at the moment of landing and leaves a scorch mark. After that
 * Impact only waits out the explosion, and its end lets the base class destroy the explosion and
 * the damage area. The mark has a routine of its own, which Impact does not wait for, so it can
 * stay longer than they do.
 */
#include "combat/superweapons/rocker_strike.h"

#include "combat/projectiles/aoe_damage.h"
#include "engine/assets/fields.h"
#include "engine/render/effects/projector.h"
#include "engine/scene/scenes.h"
#include "match/upgrades/effect.h"

namespace Quorvil {
namespace {

constexpr float ExplosionHeight = 0.1f;
constexpr float ExplosionSeconds = 2;
constexpr float ScorchFadeSeconds = 5;

}  // namespace

void RockerStrike::Describe(Fields& fields) {
    SuperWeapon::Describe(fields);
    fields.Optional("BurningNode", BurningNode);
    fields.Required("GroundEffect", _groundEffect);
    fields.Optional("GroundEffectDuration", _groundEffectDuration).NotNegative();
    fields.Required("BaseDamage", _baseDamage).Positive();
    fields.Optional("DamageMultiplier", _damageMultiplier).NotNegative();
}

void RockerStrike::Init() {
    SuperWeapon::Init();
    _baseDamage = Raised(Effect::Damage, _baseDamage);
    // This is the length of the fall, so a lower value lands the rocket sooner.
    _aimDuration = Lowered(Effect::Delay, _aimDuration);
    _burning = IsBought(BurningNode);
    Log::Info("normal: {} upgraded: {}", _range, Range());
}

Routine RockerStrike::Impact(Vec3 point, Ref<SceneObject> explosion, Ref<AoeDamage> area) {
    explosion->SetPosition(point + Vectors::Up * ExplosionHeight);
    area->ApplyDamage(DamageThisWave(_baseDamage, _damageMultiplier));
    area->ApplyEffect(_effect);
    Routines::Run(this, Scorch(point));
    co_await Seconds(ExplosionSeconds);
}

Routine RockerStrike::Scorch(Vec3 point) {
    const Ref mark = &Instantiate(*_groundEffect, point + Vectors::Up, NoRotation).Require<Projector>();
    // By default the mark lives for 2 + 5 = 7 seconds. Its colour is timed separately, by
    // `ScorchFadeSeconds`: at 2.5 seconds it is halfway from white to clear.
    for (float age = 0; age < ExplosionSeconds + _groundEffectDuration; age += Time::Delta()) {
        mark->OwnMaterial().SetMainColor(Lerp(Colors::White, Colors::Clear, age / ScorchFadeSeconds));
        co_await NextFrame();
    }
    // The mark is not among the objects that Strike destroys, so this routine has to remove it.
    mark->Object().Destroy();
}

}  // namespace Quorvil
