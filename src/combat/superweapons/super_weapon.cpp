/*
 * Takes a superweapon from the shot through the strike and back to readiness. Shoot starts Strike
 * and the cooldown in one call, so the weapon already recharges while its payload falls. Strike
 * waits for Fall, creates the explosion and the damage area, hands them to the derived class's
 * Impact and destroys them when that ends. Init has to come first, because the cooldown, the
 * payment and the wave's damage all use the game manager it finds.
 */
#include "combat/superweapons/super_weapon.h"

#include "combat/projectiles/aoe_damage.h"
#include "combat/projectiles/base_weapon.h"
#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/motion/tweens.h"
#include "engine/render/effects/projector.h"
#include "engine/render/texture.h"
#include "match/game_manager.h"
#include "match/upgrades/upgrade_graph.h"
#include "match/upgrades/upgrade_manager.h"
#include "ui/overlays/overlays_manager.h"

namespace Quorvil {
namespace {

constexpr int UnlockNode = 0;
constexpr Color CoolingColor{1, 1, 1, 0.39f};
constexpr float ReadyBlinkAlpha = 0.5f;
constexpr float ReadyBlinkSeconds = 0.3f;
// Enough to blink without a visible end: at 0.3 seconds a loop this lasts 3,000,000 seconds, about
// 34 days. RestartCooldown is what stops it.
constexpr int ReadyBlinkLoops = 10'000'000;

UpgradeManager& Upgrades() {
    return *QVProjectContext::Resolve<UpgradeManager>();
}

}  // namespace

void SuperWeapon::Describe(Fields& fields) {
    fields.Required("UpgradeGraph", UpgradeGraph);
    fields.Required("Icon", Icon);
    fields.Required("RangeIndicator", RangeIndicator);
    fields.Optional("IndicatorColor", IndicatorColor);
    fields.Optional("Cost", Cost).NotNegative();
    fields.Optional("Range", _range).Positive();
    fields.Optional("AimDuration", _aimDuration).Positive();
    fields.Required("Effect", _effect);
    fields.Required("IndicatorPrefab", _indicatorPrefab);
    fields.Required("RocketPrefab", _rocketPrefab);
    fields.Required("ExplosionPrefab", _explosionPrefab);
    fields.Required("DamagePrefab", _damagePrefab);
    fields.Optional("Height", _height);
    fields.Optional("RocketStartHeight", _rocketStartHeight);
    fields.Optional("ImpactClip", _impactClip);
    fields.Optional("ExplosionClip", _explosionClip);
    fields.Optional("CooldownDuration", _cooldownDuration).Positive();
    fields.Required("CooldownImage", _cooldownImage);
    fields.Required("ActiveImage", _activeImage);
    fields.Required("BackgroundImage", _backgroundImage);
}

void SuperWeapon::Init() {
    _game = QVSceneContext::Resolve<GameManager>();
    // `_range` itself stays unraised, since Fall starts the closing ring from it.
    _currentRange = Raised(Effect::Range, _range);
    _activeImage->Object().SetActive(false);
    _defaultColor = _cooldownImage->GetColor();
    // Without the unlock node no cooldown starts here, so the weapon stays barred until
    // StartCooldown is called.
    Cooldown = true;
    if (IsBought(UnlockNode)) RestartCooldown();
}

void SuperWeapon::Set(bool enabled) {
    _cooldownImage->Object().SetActive(enabled);
    _backgroundImage->Object().SetActive(enabled);
    // The ready image goes off in both cases; the end of CoolDown is what turns it on.
    _activeImage->Object().SetActive(false);
}

void SuperWeapon::StartCooldown() {
    RestartCooldown();
    Set(true);
}

// The old blink and the old routine are stopped first. A leftover CoolDown would drive the same
// dial and clear `Cooldown` too early.
void SuperWeapon::RestartCooldown() {
    Cooldown = true;
    _blinkTween.Stop();
    _activeImage->Object().SetActive(false);
    _cooldown.Stop();
    _cooldown = Routines::Run(this, CoolDown());
}

Routine SuperWeapon::CoolDown() {
    _cooldownImage->SetColor(CoolingColor);
    for (float progress = 0; progress < 1;) {
        _cooldownImage->SetFillAmount(progress);
        // The mode is read before the wait, so a frame counts by the state in which it began. A 20
        // second cooldown gains 0.02 / 20 = 0.001 in a 0.02 second frame of fighting, and nothing
        // in other modes, where the loop just keeps waiting.
        const bool fighting = _game->CurrentMode.Value() == GameState::Fighting;
        co_await NextFrame();
        if (fighting) progress += Time::Delta() / _cooldownDuration;
    }

    Cooldown = false;
    _cooldownImage->SetFillAmount(1);
    _cooldownImage->SetColor(_defaultColor);
    QVAudio::PlaySfx(MusicContainer::Instance().SuperweaponCooldown);
    _activeImage->Object().SetActive(true);
    _blinkTween = Tweens::To(this, 1.0f, ReadyBlinkAlpha, ReadyBlinkSeconds, [this](float alpha) {
                      _activeImage->SetAlpha(alpha);
                  }).PingPong(ReadyBlinkLoops);
}

void SuperWeapon::Shoot(Vec3 point) {
    // RestartCooldown sets this flag before Shoot returns, so a second call straight after the
    // first neither fires nor pays.
    if (Cooldown) return;
    Routines::Run(this, Strike(point));
    RestartCooldown();
    QVSceneContext::Resolve<OverlaysManager>()->ShowMoney(point, -Cost);
    _game->AddMoney(-Cost);
}

Routine SuperWeapon::Strike(Vec3 point) {
    co_await Fall(point);

    const Ref explosion = &Instantiate(*_explosionPrefab, point, NoRotation);
    const Ref area = &Instantiate(*_damagePrefab, point, NoRotation);
    // The radius must be set before Impact, which may deal its damage at once.
    area->Range = _currentRange;
    QVAudio::PlaySfx(_explosionClip, point);
    co_await Impact(point, explosion, area);
    explosion->Destroy();
    area->Object().Destroy();
}

Routine SuperWeapon::Fall(Vec3 point) {
    // The start shares x and z with the target, so the payload drops straight down.
    const Vec3 start{point.x, _rocketStartHeight, point.z};
    const Ref payload = &Instantiate(*_rocketPrefab, start, NoRotation);
    const Ref indicator = &Instantiate(*_indicatorPrefab, Vec3{point.x, _height, point.z}, NoRotation);
    const Ref closingRing = &indicator->Require<Projector>();
    // The prefab needs a projector on itself and another on its first child.
    indicator->Child(0).Require<Projector>().OrthographicSize = MarkedRange();
    QVAudio::PlaySfx(_impactClip, point);

    // With the default range of 3 and a fall of 1 second, after 0.5 seconds the closing ring is at
    // 1.5 and the payload is halfway down.
    for (float progress = 0; progress < 1; progress += Time::Delta() / _aimDuration) {
        closingRing->OrthographicSize = Lerp(_range, 0.0f, progress);
        payload->SetPosition(Lerp(start, point, progress));
        co_await NextFrame();
    }
    indicator->Destroy();
    payload->Destroy();
}

// Raised and Lowered ask the same graph and differ only in the last flag. They return the new
// value and store nothing, so the caller has to keep it.
float SuperWeapon::Raised(Effect effect, float value) const {
    return Upgrades().GetAmount(*UpgradeGraph, effect, value, true);
}

float SuperWeapon::Lowered(Effect effect, float value) const {
    return Upgrades().GetAmount(*UpgradeGraph, effect, value, false);
}

bool SuperWeapon::IsBought(int node) const {
    return Upgrades().Get(*UpgradeGraph, node);
}

// The wave is read at the time of the call. Both weapons call this after the landing, so that wave
// counts and not the one of the shot.
float SuperWeapon::DamageThisWave(float damage, float multiplier) const {
    return BaseWeapon::GetDamage(damage, multiplier, _game->CurrentWave.Value());
}

}  // namespace Quorvil
