/*
 * Turns the trigger into shots and keeps the gun's energy. Update restores energy, then reads the
 * trigger through ReadTrigger, which times the press: released before _alternativeThreshold it
 * goes to TryShoot, held longer it feeds _charge and may end in ShootAlternative. Each way out of
 * a press leads to EndPress, which clears the state that the press shares between frames.
 * CurrentEnergy and Overheat are observables that GunDisplay also reads. Initialize has to run
 * before the rest.
 */
#include "match/gun/ship_controller.h"

#include "combat/projectiles/alternative_mode_projectile.h"
#include "combat/projectiles/base_weapon.h"
#include "combat/projectiles/drone_projectile.h"
#include "combat/projectiles/projectiles_pool.h"
#include "combat/superweapons/super_weapon_controller.h"
#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "core/content/missions.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/input/i_input.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "match/game_manager.h"
#include "match/gun/drone_effects.h"
#include "match/gun/gun_display.h"
#include "match/rig/qv_input_module.h"
#include "match/rig/qv_player.h"
#include "match/upgrades/upgrade_graph.h"
#include "match/upgrades/upgrade_manager.h"

namespace Quorvil {
namespace {

constexpr int ChargedShotNode = 0;
constexpr float OverheatsBelow = 5;
constexpr float FullWithin = 0.1f;
constexpr float MaxRoll = 80;
constexpr float AimRange = 100;
constexpr float AimAtSky = 30;  ///< Metres at which the shots cross the line of aim when that hits nothing.

struct Impulse {
    float Strength;
    float Seconds;
};
constexpr Impulse ShotImpulse{0.7f, 0.05f};
constexpr Impulse ChargedShotImpulse{1, 0.1f};
constexpr bool RightHand = true;

void Kick(IInput& input, Impulse impulse) {
    input.StartVibrationImpulse(impulse.Strength, impulse.Strength, impulse.Seconds, RightHand);
}

template <class TProjectile>
void Launch(Vec3 position, Vec3 direction, float damage) {
    // Damage is written at launch, so later changes to the gun or the wave do not reach a
    // projectile through here.
    QVProjectContext::Resolve<ProjectilesPool<TProjectile>>()->Spawn(position, LookRotation(direction)).Damage = damage;
}

/// The first two missions lend the charged shot.
bool IsChargedShotOnLoan() {
    return Scenes::ActiveName() == Missions::SceneName(Missions::Tutorial) ||
           Scenes::ActiveName() == Missions::SceneName(1);
}

}  // namespace

void ShipController::Describe(Fields& fields) {
    fields.Required("Upgrades", Upgrades);
    fields.Required("ShipModel", ShipModel);
    fields.Required("ShipRenderer", ShipRenderer);
    fields.Required("NormalMaterial", NormalMaterial);
    fields.Required("TransparentMaterial", TransparentMaterial);
    fields.Optional("RotationDampening", _rotationDampening).Positive();
    fields.Required("RaycastMask", _raycastMask);
    // TryShoot indexes this list and takes a remainder by its size, so an empty one would divide
    // by zero.
    fields.Required("Weapons", _weapons).NotEmpty();
    fields.Required("AlternativeWeapon", _alternativeWeapon);
    fields.Optional("ShootRate", ShootRate).Positive();
    fields.Required("Damage", Damage).Positive();
    fields.Optional("Energy", Energy).Positive();
    fields.Optional("EnergyPerShot", EnergyPerShot).NotNegative();
    fields.Optional("EnergyRestoreRate", EnergyRestoreRate).Positive();
    fields.Optional("AlternativeThreshold", _alternativeThreshold).Positive();
    fields.Required("MaxDamage", _maxDamage).Positive();
    fields.Required("Charge", _charge);
}

void ShipController::Initialize() {
    _player = QVSceneContext::Resolve<QVPlayer>();
    _game = QVSceneContext::Resolve<GameManager>();
    _inputModule = QVSceneContext::Resolve<QVInputModule>();
    _display = &Object().Require<GunDisplay>();
    _source = &Object().Require<AudioSource>();

    ReadUpgrades();
    CurrentEnergy.Set(_energyAmount);
    // On a glitching display low energy does not overheat the gun by itself; there only TryShoot
    // and ApplyDamage do so.
    if (!_display->IsGlitching()) CurrentEnergy.Subscribe(this, &ShipController::OnEnergyChanged);
    // The display divides by EnergyAmount once it has the gun, so ReadUpgrades must have run by
    // now.
    _display->Initialize(*this, *_game);
    _init = true;
}

void ShipController::ReadUpgrades() {
    auto& upgrades = *QVProjectContext::Resolve<UpgradeManager>();
    _damage = upgrades.GetAmount(*Upgrades, Effect::Damage, Damage, true);
    // This is a delay in seconds that TryShoot compares with _shootTimer, so a smaller value fires
    // faster.
    _fireRate = upgrades.GetAmount(*Upgrades, Effect::FireRate, ShootRate, false);
    _energyAmount = upgrades.GetAmount(*Upgrades, Effect::EnergyAmount, Energy, true);
    _cooldownRestore = upgrades.GetAmount(*Upgrades, Effect::CooldownReduction, EnergyRestoreRate, true);
    _energyConsumption = upgrades.GetAmount(*Upgrades, Effect::EnergyConsumption, 1, true);
    _alternativeEnabled = upgrades.Get(*Upgrades, ChargedShotNode) || IsChargedShotOnLoan();
}

void ShipController::UpdatePosition(const SceneObject& root, float) {
    Vec3 angles = root.EulerAngles();
    // DeltaAngle makes the roll signed before the clamp: 350 degrees becomes -10 and stays, where
    // a plain clamp would turn it into 80. A roll of 100 becomes 80.
    angles.z = Clamp(DeltaAngle(0, angles.z), -MaxRoll, MaxRoll);
    // The position follows at once and only the turn lags. With a dampening of 10, a frame of 0.02
    // seconds covers 0.2 of the turn that is left.
    Object().SetPose(root.Position(), Lerp(Object().Rotation(), Euler(angles), Time::Delta() * _rotationDampening));
}

void ShipController::Update() {
    if (!_init) return;
    _shootTimer += Time::Delta();
    RestoreEnergy();
    // This must come before AbandonPress. On the frame of a release ReadTrigger fires and ends the
    // press, which leaves AbandonPress nothing to do; the other way round, the press would be
    // dropped before its shot.
    if (CanFire()) ReadTrigger();
    // A release over a panel goes unseen, and must not leave the gun charging.
    if (!Controls().Shoot()) AbandonPress();
}

void ShipController::AbandonPress() {
    // OnDisable also comes here, perhaps before Initialize. Without a press this returns early, so
    // EndPress does not reach for a _display that is not set yet.
    if (!_wasShootPressed) return;
    if (_charge.IsCharging()) RefundCharge();
    EndPress();
}

void ShipController::RestoreEnergy() {
    // Nothing is restored during a charge, including while CanFire is false and the charge stands
    // still.
    const float gain = _charge.IsCharging() ? 0 : Time::Delta() * _cooldownRestore;
    CurrentEnergy.Set(Clamp(CurrentEnergy.Value() + gain, 0.0f, _energyAmount));
    // An overheated gun recovers only near its full capacity: of 100, energy must pass 99.9. At 10
    // a second, that is about ten seconds from empty.
    if (_energyAmount - CurrentEnergy.Value() < FullWithin) Overheat.Set(false);
}

void ShipController::OnEnergyChanged(float energy) {
    if (energy < OverheatsBelow) Overheat.Set(true);
}

bool ShipController::CanFire() const {
    // While this is false a held press is frozen and not ended. Its timer stops, and it goes on if
    // the trigger is still held afterwards.
    return _game->IsInPlay() && !_inputModule->OverUI() && !_game->Paused;
}

void ShipController::ReadTrigger() {
    const IInput& input = Controls();
    if (input.ShootDown()) {
        _clickTimer = Time::Delta();
        _wasShootPressed = true;
        _charge.Begin(CurrentEnergy.Value());
    }
    // A press that began while CanFire was false was not recorded, so letting go of it later does
    // not fire.
    if (!_wasShootPressed) return;
    if (input.Shoot()) HoldTrigger();
    if (input.ShootUp()) ReleaseTrigger();
}

void ShipController::HoldTrigger() {
    _clickTimer += Time::Delta();
    // ReadTrigger calls this in each frame of a press, but until the threshold it only counts
    // time, which leaves a short press free to become a plain shot.
    if (_clickTimer < _alternativeThreshold || !_charge.CanGrow()) return;
    if (!_alternativeEnabled) return ShowUpgradeRequired();

    // When Hold returns false the timer starts again, so the threshold has to pass once more
    // before the next attempt.
    if (!_charge.Hold(CurrentEnergy, *_source)) _clickTimer = 0;
    Controls().SetVibration(1, _charge.Share(), RightHand);
    _display->ShowCharge(_charge.Share());
}

void ShipController::ReleaseTrigger() {
    // With a threshold of 0.3, a release at 0.2 seconds is a plain shot. At 0.5 it fires the
    // charge if that is ready; otherwise the charge is refunded, or nothing happens when the
    // upgrade is lacking.
    if (_clickTimer < _alternativeThreshold) {
        TryShoot(AimPoint());
    } else if (_charge.IsReady()) {
        ShootAlternative(AimPoint());
    } else if (_alternativeEnabled) {
        MusicContainer::Instance().ChargeFailed.PlayOn(*_source);
        RefundCharge();
    }
    EndPress();
}

void ShipController::RefundCharge() {
    // This reads the charge, so it must run before EndPress resets it. The sum is capped: 80 left
    // and 30 refunded give 100 at a capacity of 100.
    CurrentEnergy.Set(std::min(CurrentEnergy.Value() + _charge.Amount(), _energyAmount));
    Controls().DisableVibration(RightHand);
}

void ShipController::EndPress() {
    _charge.Reset();
    _display->ShowCharge(0);
    _clickTimer = 0;
    _wasShootPressed = false;
    // Lets the next press show the upgrade notice again.
    _playedError = false;
}

Vec3 ShipController::AimPoint() const {
    const Ray ray = _player->ShipController().ForwardRay();
    const auto hit = Physics::Raycast(ray, AimRange, _raycastMask);
    // A miss still needs a point, because the shots do not start at the hand and so take their
    // direction from a target.
    return hit ? hit->Point : ray.At(AimAtSky);
}

void ShipController::TryShoot(Vec3 point) {
    // A refused shot is dropped and not queued; the player has to press again.
    if (_shootTimer < _fireRate || CurrentEnergy.Value() < EnergyPerShot || Overheat.Value()) return;
    const MusicContainer& sounds = MusicContainer::Instance();
    BaseWeapon& gunPoint = *_weapons[_lastShootWeapon];
    Launch<DroneProjectile>(_alternativeWeapon->Position(), point - gunPoint.Position(), DamageThisWave(_damage));
    _alternativeWeapon->PlayMuzzle();
    gunPoint.PlayMuzzle();
    _source->PlayOneShot(sounds.Shoot.Clip(), sounds.Shoot.Volume());
    Kick(Controls(), ShotImpulse);
    Object().Require<DroneEffects>().Recoil();

    // With two gun points the index goes 0, 1, 0. It moves on only after a shot was really fired.
    _lastShootWeapon = (_lastShootWeapon + 1) % _weapons.size();
    _shootTimer = 0;
    CurrentEnergy.Set(CurrentEnergy.Value() - EnergyPerShot);
    if (CurrentEnergy.Value() < EnergyPerShot && !Overheat.Value()) {
        Overheat.Set(true);
        QVAudio::PlaySfx(sounds.Overheat, Position());
    }
}

void ShipController::ShootAlternative(Vec3 point) {
    const Vec3 nose = _alternativeWeapon->Position();
    // No energy is taken here. The charge's cost is what ReleaseTrigger does not refund on this
    // path.
    Launch<AlternativeModeProjectile>(nose, point - nose, DamageThisWave(_maxDamage));
    _alternativeWeapon->PlayMuzzle();
    MusicContainer::Instance().AlternativeShoot.PlayOn(*_source);
    Kick(Controls(), ChargedShotImpulse);
    Object().Require<DroneEffects>().Recoil();
}

float ShipController::DamageThisWave(float damage) const {
    return BaseWeapon::GetDamage(damage, _game->Multiplier(), _game->CurrentWave.Value());
}

void ShipController::ApplyDamage(float, float, bool) {
    CurrentEnergy.Set(0);
    // Set directly, because on a glitching display nothing is subscribed that would overheat the
    // gun when its energy drops to 0.
    Overheat.Set(true);
    _player->Object().Require<SuperWeaponController>().StartCooldown();
    QVAudio::PlaySfx(MusicContainer::Instance().DroneHit, Position());
    Object().Require<DroneEffects>().StartDroneHitEffectDuration();
}

void ShipController::ShowUpgradeRequired() {
    // HoldTrigger can ask for this in every frame of a long press. Only the first call passes,
    // since BlinkUpgradeRequired restarts its tween each time and the notice would stay stuck at
    // the start of its fade.
    if (std::exchange(_playedError, true)) return;
    _display->BlinkUpgradeRequired();
    QVAudio::PlaySfx(MusicContainer::Instance().UnavailableUpgrade);
}

IInput& ShipController::Controls() const {
    return *QVProjectContext::Resolve<IInput>();
}

REGISTER_TYPE(ShipController);

}  // namespace Quorvil
