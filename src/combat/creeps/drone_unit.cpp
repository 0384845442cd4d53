/*
 * Flies a drone that keeps to the space ahead of the player and shoots at the gun. Setup replaces
 * the walk along the lanes with a take-off, after which one routine keeps choosing new points and
 * another bobs the model. Update turns the drone, starts and stops its fire by distance, and steps
 * effects and shield itself, since it does not call the base Update. Without the player resolved
 * in OnEnable, Update does nothing.
 */
#include "combat/creeps/drone_unit.h"

#include "combat/creeps/creep_effects.h"
#include "combat/projectiles/base_weapon.h"
#include "combat/projectiles/enemy_drone_projectile.h"
#include "combat/projectiles/projectiles_pool.h"
#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/input/i_input.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/motion/easing.h"
#include "engine/navigation/nav_graph.h"
#include "engine/navigation/path_follower.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/trail_renderer.h"
#include "match/game_manager.h"
#include "match/gun/ship_controller.h"
#include "match/rig/qv_player.h"
#include "match/routes/lanes.h"

namespace Quorvil {

REGISTER_TYPE(DroneUnit);

namespace {
constexpr std::string_view AirGraphName = "Air";
constexpr float TakeOffStartHeight = 0.1f;  ///< Above the lane.
constexpr float TakeOffEndHeight = 0.6f;
constexpr float SamePointSquared = 0.1f;  ///< A destination this near to the last is not worth the flight.
constexpr float AroundPlayerRadius = 2.5f;
constexpr float AimingRange = 1.3f;         ///< As a share of the distance at which it opens fire.
constexpr float ShortestFirstWait = 0.25f;  ///< As a share of the pause between shots.
constexpr float ShotDamage = 10;
constexpr float RotorVolumeRate = 2;  ///< A second.

/// The height of a bobbing drone, from -1 to 1, over the four quarters of its cycle.
float BobHeight(float quarters) {
    // The whole part picks the quarter and the fraction runs within it, so the curve goes 0, 1, 0,
    // -1, 0 without a break. For example, 1.25 gives 1 - 0.25 = 0.75 and 2.5 gives -0.5.
    const float t = Repeat(quarters, 1);
    switch (TruncateToInt(quarters)) {
        case 0: return Ease(Easing::QuartOut, t);
        case 1: return 1 - t;
        case 2: return -t;
        default: return Ease(Easing::QuartOut, t) - 1;
    }
}
}  // namespace

void DroneUnit::Describe(Fields& fields) {
    CreepUnit::Describe(fields);
    fields.Optional("RepathDelay", _repathDelay).Positive();
    fields.Optional("DistanceToPlayer", _distanceToPlayer);
    fields.Optional("RandomCircleRadius", _randomCircleRadius).NotNegative();
    fields.Optional("ShootStartDistance", _shootStartDistance).Positive();
    fields.Optional("ShootEndDistance", _shootEndDistance).Positive();
    fields.Optional("RotationDampening", _rotationDampening).NotNegative();
    fields.Optional("TakeOffDistance", _takeOffDistance);
    fields.Optional("TakeOffDuration", _takeOffDuration).Positive();
    fields.Optional("ShootDelay", _shootDelay).Positive();
    fields.Optional("AccuracyRandom", _accuracyRandom).NotNegative();
    fields.Optional("ShootClip", _shootClip);
    fields.Required("FlySoundSource", _flySoundSource);
}

void DroneUnit::Awake() {
    CreepUnit::Awake();
    _weapons = Object().GetAllInChildren<BaseWeapon>();
    // Trails are switched off between lives, so inactive objects have to be searched too.
    _trails = Object().GetAllInChildren<TrailRenderer>(Inactive::Include);
}

void DroneUnit::OnEnable() {
    CreepUnit::OnEnable();
    _player = QVSceneContext::Resolve<QVPlayer>();
    _airGraph = NavGraph::Find(AirGraphName);
    if (Game) {
        Game->PauseEnter.Subscribe(this, &DroneUnit::Pause);
        Game->PauseExit.Subscribe(this, &DroneUnit::UnPause);
    }
    if (_player && _player->Input) {
        // A turn of the player moves the space ahead, so the drone looks for a new point at once
        // instead of waiting for Repath.
        _player->Input->RotateLeft.Subscribe(this, &DroneUnit::SetRandomPoint);
        _player->Input->RotateRight.Subscribe(this, &DroneUnit::SetRandomPoint);
    }
}

void DroneUnit::OnDisable() {
    CreepUnit::OnDisable();
    // Repath and Bob loop without an end of their own; left running, they would be doubled by the
    // next life.
    StopAllRoutines();
    ShowTrails(false);
    if (Game) {
        Game->PauseEnter.Unsubscribe(this);
        Game->PauseExit.Unsubscribe(this);
    }
    if (_player && _player->Input) {
        _player->Input->RotateLeft.Unsubscribe(this);
        _player->Input->RotateRight.Unsubscribe(this);
    }
}

void DroneUnit::Setup(SceneObject& start, std::span<const Ref<SceneObject>> targets, PathHandle path) {
    // Calls Revive directly, not the base Setup, which would ask for a path along the lanes.
    Revive();
    // SetRandomPoint does nothing while the agent is stopped, so a turn of the player cannot send
    // the drone off in mid take-off.
    SetStopped(true);
    // Otherwise the first point of this life could be refused for lying near the last one of the
    // previous life.
    _prevPoint.reset();

    NavGraph* lanes = NavGraph::Find(Lanes::GraphName);
    const Vec3 ground = lanes ? lanes->NearestPoint(start.Position()) : start.Position();
    const Vec3 ahead = Flat(start.Position() + start.Forward() * _takeOffDistance);
    Object().SetRotation(start.Rotation());
    Run(TakeOff(ground + Vectors::Up * TakeOffStartHeight, ahead + Vectors::Up * TakeOffEndHeight));

    ShowTrails(true);
    _flySoundSource->SetClip(MusicContainer::Instance().DroneFlySound.Clip());
    _flySoundSource->Volume = 0;
    _flySoundSource->Play();
}

Routine DroneUnit::TakeOff(Vec3 from, Vec3 to) {
    // With a duration of 2 s and frames of 0.02 s, t grows by 0.01 a frame. The duration must be
    // positive, as it is the divisor.
    for (float t = 0; t < 1; t += Time::Delta() / _takeOffDuration) {
        Object().SetPosition(Lerp(from, to, Ease(Easing::QuadInOut, t)));
        co_await NextFrame();
        // The drone can be shot down during the wait, and must then not go on to start its flight
        // routines.
        if (Dead) co_return;
    }
    // The loop ends without drawing t = 1, so this completes the move and brings the agent to the
    // place reached by setting positions directly.
    Agent->Teleport(to);
    Agent->MaxSpeed = Speed;
    // Must come before Repath, whose first SetRandomPoint would be refused while the agent is
    // stopped.
    SetStopped(false);
    Run(Repath());
    Run(Bob());
}

Routine DroneUnit::Repath() {
    while (true) {
        SetRandomPoint();
        co_await RealSeconds(_repathDelay);
    }
}

Routine DroneUnit::Bob() {
    constexpr float Quarters = 4;
    while (true) {
        const float amplitude = Random::Range(0.0f, FloatAmplitude);
        // FloatDuration is the time of a quarter, so a full bob takes four times as long. A new
        // amplitude is drawn as the model passes the middle, where the change does not show as a
        // jump.
        for (float quarters = 0; quarters < Quarters; quarters += Time::Delta() / FloatDuration) {
            Model->SetLocalPosition(Vectors::Up * (amplitude * BobHeight(quarters)));
            co_await NextFrame();
        }
    }
}

void DroneUnit::SetRandomPoint() {
    if (!_player || !_airGraph || Stopped()) return;
    const Vec3 point = _airGraph->NearestPoint(RandomPositionInFrontOfPlayer());
    // The limit is on the squared distance: points 0.3 apart give 0.09 and are skipped, while 0.4
    // gives 0.16 and is flown. A skipped point is not stored, so the comparison stays with the
    // last real destination.
    if (_prevPoint && SquaredDistance(point, *_prevPoint) < SamePointSquared) return;
    _prevPoint = point;
    Agent->SetDestination(_airGraph, point);
}

Vec3 DroneUnit::RandomPositionInFrontOfPlayer() const {
    // The offset lies on the sphere's surface, so the point is a full radius away from the spot
    // ahead, before the caller moves it to the graph.
    return _player->Object().ForwardRay().At(_distanceToPlayer) + Random::OnUnitSphere() * _randomCircleRadius;
}

Vec3 DroneUnit::GetPointAroundPlayer() const {
    return _player->Position() + Random::OnUnitSphere() * AroundPlayerRadius;
}

void DroneUnit::Update() {
    if (!_player) return;
    const Ref<IInput>& input = _player->Input;
    if (input && (input->TeleportEndLeft() || input->TeleportEndRight())) SetRandomPoint();
    Engage();
    EffectsController->Process();
    RestoreShield();
    UpdateRotorVolume();
    CenterCollider();
}

void DroneUnit::Engage() {
    const float distance = Distance(_player->Position(), Position());
    // The drone starts to aim before it may fire: with a start distance of 10 it turns to the gun
    // from 13. Path rotation returns only beyond the end distance, so between 13 and an end of,
    // say, 15 it keeps whichever mode it had.
    if (distance < AimingRange * _shootStartDistance) {
        Agent->EnableRotation = false;
        const Quat facingGun = LookRotation(GunPosition() - Position());
        // The step is scaled by the frame's time, so the turning speed does not depend on the
        // frame rate.
        Object().SetRotation(RotateTowards(Object().Rotation(), facingGun, _rotationDampening * Time::Delta()));
    }
    if (distance > _shootEndDistance) Agent->EnableRotation = true;

    // Fire that has begun goes on between the start and end distances, so a drone drifting around
    // the start distance does not keep restarting its first wait.
    if (Dead || distance > _shootEndDistance) {
        _shootRoutine.Stop();
    } else if (distance < _shootStartDistance && !_shootRoutine.IsRunning() && !_weapons.empty()) {
        _shootRoutine = Run(Fire());
    }
}

Routine DroneUnit::Fire() {
    // With a delay of 2 s the first shot comes after 0.5 to 2 s, which spreads out drones that
    // come into range together.
    co_await Seconds(Random::Range(ShortestFirstWait * _shootDelay, _shootDelay));
    for (std::size_t shot = 0; !Dead; ++shot) {
        // Weapons take turns: with two, shots 0, 1 and 2 use weapons 0, 1 and 0. Engage does not
        // start this routine without weapons, as the remainder would then divide by zero.
        Shoot(*_weapons[shot % _weapons.size()]);
        co_await Seconds(_shootDelay);
    }
}

void DroneUnit::Shoot(BaseWeapon& weapon) {
    const auto scatter = [this] { return Random::Range(-_accuracyRandom, _accuracyRandom); };
    // Each axis gets its own draw, so shots scatter within a box around the gun whose half side is
    // _accuracyRandom.
    const Vec3 aim = GunPosition() + Vec3{scatter(), scatter(), scatter()};
    auto* pool = QVProjectContext::Resolve<ProjectilesPool<EnemyDroneProjectile>>();
    pool->Spawn(weapon.Position(), LookRotation(aim - weapon.Position())).Setup(ShotDamage, {}, nullptr, 1);
    QVAudio::PlaySfx(_shootClip, Position());
    weapon.PlayMuzzle();
}

Vec3 DroneUnit::GunPosition() const {
    return _player->Ship().ShipModel->Position();
}

void DroneUnit::UpdateRotorVolume() {
    const float wanted = Lerp(0.0f, MusicContainer::Instance().DroneFlySound.Volume(), Length(Agent->Velocity()));
    // The volume moves by at most 2 a second, so going from 0 to 1 takes at least half a second
    // and sudden changes of speed are smoothed.
    _flySoundSource->Volume = MoveTowards(_flySoundSource->Volume, wanted, RotorVolumeRate * Time::Delta());
}

void DroneUnit::Pause() {
    _flySoundSource->Pause();
}

void DroneUnit::UnPause() {
    _flySoundSource->Resume();
}

void DroneUnit::ShowTrails(bool shown) {
    for (const Ref<TrailRenderer>& trail : _trails) trail->Object().SetActive(shown);
}

}  // namespace Quorvil
