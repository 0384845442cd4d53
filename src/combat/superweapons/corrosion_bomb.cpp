/*
 * Spreads the bomb's damage over time once it has landed. Init applies the upgrades; each impact
 * then sizes the pool's projector, starts the fade routine on it and waits for Corrode, which
 * deals the damage frame by frame. When Impact ends, the base class destroys both the pool and its
 * damage area, so Impact has to last as long as the acid should.
 */
#include "combat/superweapons/corrosion_bomb.h"

#include "combat/projectiles/aoe_damage.h"
#include "engine/assets/fields.h"
#include "engine/render/effects/projector.h"
#include "match/upgrades/effect.h"

namespace Quorvil {
namespace {

// The pool and its damage area outlive the last portion of damage by this long.
constexpr float LingerSeconds = 0.2f;
constexpr float FadeDelay = 6;
constexpr float FadeSeconds = 4;

Routine FadePool(Ref<Projector> pool) {
    const Color color = pool->OwnMaterial().MainColor().WithAlpha(1);
    pool->OwnMaterial().SetMainColor(color);
    co_await Seconds(FadeDelay);
    for (float faded = 0; faded < 1; faded += Time::Delta() / FadeSeconds) {
        pool->OwnMaterial().SetMainColor(color.WithAlpha(1 - faded));
        co_await NextFrame();
    }
}

}  // namespace

void CorrosionBomb::Describe(Fields& fields) {
    SuperWeapon::Describe(fields);
    fields.Optional("DamagePerSecond", _damagePerSecond).Positive();
    fields.Optional("WaveDamageMultiplier", _waveDamageMultiplier).NotNegative();
    fields.Optional("Duration", _duration).Positive();
}

void CorrosionBomb::Init() {
    SuperWeapon::Init();
    // The raised value overwrites the configured one, so a second Init would raise it again.
    _damagePerSecond = Raised(Effect::Damage, _damagePerSecond);
    _volatility = Raised(Effect::Volatility, 1);
    _shieldDamage = Raised(Effect::ShieldDamage, 1);
}

Routine CorrosionBomb::Impact(Vec3 point, Ref<SceneObject> explosion, Ref<AoeDamage> area) {
    explosion->SetPosition(point + Vectors::Up);
    const Ref pool = &explosion->Require<Projector>();
    pool->OrthographicSize = Range();
    pool->Run(FadePool(pool));
    co_await Corrode(area);
    co_await Seconds(LingerSeconds);
}

Routine CorrosionBomb::Corrode(Ref<AoeDamage> area) {
    const float total = DamageThisWave(_damagePerSecond, _waveDamageMultiplier);
    for (float progress = 0; progress < 1; progress += Time::Delta() / _duration) {
        // Routines also resume in a pause, when there is nothing to deal.
        if (Time::Delta() > 0) {
            // Each frame deals the part of the total that its time covers. With a total of 100 and
            // a `_duration` of 2, a frame of 0.02 seconds deals 100 * 0.02 / 2 = 1.
            area->ApplyDamage(total * Time::Delta() / _duration);
            area->ApplyEffect(_effect);
        }
        co_await NextFrame();
    }
}

}  // namespace Quorvil
