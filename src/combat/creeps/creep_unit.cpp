/*
 * Readies a pooled creep for each of its lives and runs its frame. Awake gathers the components,
 * and each Setup revives the creep, stores its goals and asks for a path. Update steps the
 * effects, catches falls, restores the shield and asks again when a path is neither there nor on
 * its way. GameOver halts this through _stopped, which a revival or a newly found path clears.
 */
#include "combat/creeps/creep_unit.h"

#include "combat/creeps/creep_effects.h"
#include "combat/creeps/i_creep_feature.h"
#include "core/context/device_detector.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/motion/animator.h"
#include "engine/navigation/avoidance.h"
#include "engine/navigation/path_follower.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/box_collider.h"
#include "match/drops/drop_factory.h"
#include "match/effects/effects_pooler.h"
#include "match/game_manager.h"
#include "match/spawning/creep_factory.h"

// A creep's set-up and its frame. Its way is in creep_unit_route.cpp, its health and its end in creep_unit_health.cpp.
namespace Quorvil {

REGISTER_TYPE(CreepUnit);

namespace {
/// A creep below this height has fallen out of the level.
constexpr float FallLimit = -10;
}  // namespace

CreepUnit* CreepUnit::GroundCreepOf(const Engine::Collider& collider) {
    return collider.Object().HasTag(CreepTags::Ground) ? collider.Object().Get<CreepUnit>() : nullptr;
}

void CreepUnit::Describe(Fields& fields) {
    fields.Optional("Id", Id).NotNegative();
    fields.Optional("Interval", Interval).NotNegative();
    fields.Optional("Speed", Speed).NotNegative();
    fields.Optional("DisableBoost", _disableBoost);
    fields.Optional("MaxHp", MaxHp).Positive();
    fields.Optional("MaxShield", MaxShield).NotNegative();
    fields.Optional("ShieldRestoreDelay", ShieldRestoreDelay).NotNegative();
    fields.Optional("ShieldRestoreSpeed", ShieldRestoreSpeed).NotNegative();
    fields.Optional("MoneyReward", MoneyReward);
    fields.Optional("Points", Points);
    fields.Optional("Damage", Damage);
    fields.Optional("HackDamage", HackDamage);
    fields.Required("Model", Model);
    fields.Required("OverlayAnchor", OverlayAnchor);
    fields.Optional("DestroyEffect", DestroyEffect);
    fields.Optional("DestroySound", DestroySound);
    fields.Optional("Audio", Audio);
    fields.Optional("Floating", _floating);
    fields.Optional("FloatingTarget", _floatingTarget);
    fields.Optional("FloatDuration", FloatDuration).Positive();
    fields.Optional("FloatAmplitude", FloatAmplitude).NotNegative();
    fields.Optional("Animator", Animator);
    fields.Optional("AnimationSpeed", AnimationSpeed).NotNegative();
    fields.Optional("EnableQuest1", _enableQuest1);
    fields.Optional("DisableQuest1", _disableQuest1);
}

void CreepUnit::Inject(CreepFactory* factory, EffectsPooler* pooler, DropFactory* dropFactory) {
    _factory = factory;
    _pooler = pooler;
    _dropFactory = dropFactory;
}

void CreepUnit::Awake() {
    if (!Animator) Animator = Object().GetInChildren<Engine::Animator>();
    if (!_floatingTarget) _floatingTarget = Model;
    EffectsController = &Object().Require<CreepEffects>();
    Agent = &Object().Require<PathFollower>();
    Collider = &Object().Require<BoxCollider>();
    Seeker = Object().Get<Engine::Seeker>();
    _rvo = Object().Get<Avoidance>();
    _source = &Object().Require<AudioSource>();
    // Both positions are taken before hovering moves the model; Revive and Hover count from this
    // rest position in every later life.
    _modelRestPosition = Model->LocalPosition();
    _overlayOffset = OverlayAnchor->LocalPosition();
    // Has to precede any effect, including the DisableAll in Revive, which works on the particle
    // lists filled here.
    EffectsController->Init(*this);
    ShowHeadsetVariant();
}

void CreepUnit::ShowHeadsetVariant() {
    const auto* detector = QVProjectContext::Resolve<DeviceDetector>();
    if (!detector || detector->CurrentDevice() != XRDevice::OculusQuest) return;
    for (const Ref<SceneObject>& object : _enableQuest1) object->SetActive(true);
    for (const Ref<SceneObject>& object : _disableQuest1) object->SetActive(false);
}

void CreepUnit::OnEnable() {
    // Resolved on each enabling, because a pooled creep can wake in another level. Without a
    // manager nothing is subscribed, and OnDisable makes the same check.
    Game = QVSceneContext::Resolve<GameManager>();
    if (!Game) return;
    Game->MissionFailed.Subscribe(this, &CreepUnit::GameOver);
    Game->RecalculateLines.Subscribe(this, &CreepUnit::Recalculate);
}

void CreepUnit::OnDisable() {
    // Path callbacks and delayed requests check Dead, so those that arrive after the creep has
    // left play do nothing.
    Dead = true;
    _targets.clear();
    if (!Game) return;
    Game->MissionFailed.Unsubscribe(this);
    Game->RecalculateLines.Unsubscribe(this);
}

void CreepUnit::Setup(SceneObject& start, std::span<const Ref<SceneObject>> targets, PathHandle path) {
    // Revive and the new targets must both precede BuildPath, which gives up while the creep is
    // dead or has no targets.
    Revive();
    CanDrop = true;
    _targets.assign(targets.begin(), targets.end());
    Agent->Teleport(start.Position());
    Object().SetRotation(LookRotation(start.Forward()));
    BuildPath(start.Position());

    // The list is rebuilt for each life, after the object is active, and DisableFeatures later
    // switches off these same features.
    _features.clear();
    Object().Collect(_features, Inactive::Skip);
    for (const Ref<ICreepFeature>& feature : _features) feature->Enable();

    // A hover left from the last life would otherwise move the same target alongside the new one.
    _floatRoutine.Stop();
    if (_floating) _floatRoutine = Run(Hover());
    if (Audio) Audio->Play();
}

void CreepUnit::Revive() {
    Object().SetActive(true);
    // A number noted during an earlier life no longer matches, which tells a reused instance from
    // the creep it used to be.
    ++_lifeNumber;
    Dead = false;
    _stopped = false;
    Model->SetLocalPosition(_modelRestPosition);
    Model->SetActive(true);
    EffectsController->DisableAll();
    Hp.Set(static_cast<float>(MaxHp));
    Shield.Set(static_cast<float>(MaxShield));
    // Follows the reset of the model, from whose local position the centre is taken.
    CenterCollider();
    Collider->SetEnabled(true);
    if (_rvo) _rvo->SetEnabled(true);
    if (Animator) {
        Animator->SetEnabled(true);
        Animator->SetFloat(Engine::Animator::OffsetParameter, Random::Value());
    }
    // DisableAll drops a slow without restoring the speed, so the factor has to be put back here.
    SetSpeed(1);
}

void CreepUnit::Update() {
    if (_stopped) return;
    EffectsController->Process();
    // Returns the creep to its factory without sound and skips the rest of the frame.
    if (Position().y < FallLimit) return Die(true, false);
    RestoreShield();
    // BuildPath stops a goal choice that is under way, so asking on every frame would keep a creep
    // with several goals from ever finishing one.
    if (!Agent->HasPath() && !Seeker->IsPending() && !_goalChoice.IsRunning()) BuildPath(Position());
    // Hovering can move the model between frames, and the hit box has to go with it.
    CenterCollider();
}

void CreepUnit::CenterCollider() {
    Collider->SetCenter(Model->LocalPosition());
}

void CreepUnit::GameOver() {
    if (!Object().IsActive()) return;
    if (Audio) Audio->Stop();
    // The flag halts Update, while the call below halts the agent; neither does the other's work.
    _stopped = true;
    SetStopped(true);
    EffectsController->DisableAll();
    if (Animator) Animator->SetEnabled(false);
}

Vec3 CreepUnit::OverlayPosition() const {
    // The offset is added without rotation, so the bar keeps its place above the model however the
    // creep turns.
    return Model->Position() + _overlayOffset;
}

void CreepUnit::SetSpeed(float factor) {
    // The factor applies to the base speed, so successive calls replace each other: 0.5 on a speed
    // of 3.5 gives 1.75, and a following 1 gives 3.5 again.
    Agent->MaxSpeed = Speed * factor;
    if (Animator) Animator->Speed = AnimationSpeed * factor;
}

bool CreepUnit::Stopped() const {
    return Agent->IsStopped;
}

void CreepUnit::SetStopped(bool stopped) {
    Agent->IsStopped = stopped;
}

Routine CreepUnit::Hover() {
    while (true) {
        const float rise = Random::Range(0.0f, FloatAmplitude);
        // PingPong takes the phase from 0 up to 1 and back, so one rise and fall lasts twice
        // FloatDuration. With a rise of 0.1, phases 0.5 and 1.5 both lift the target by 0.05. The
        // next height is drawn near the bottom, where changing it causes no visible jump.
        for (float phase = 0; phase < 2; phase += Time::Delta() / FloatDuration) {
            _floatingTarget->SetLocalPosition({0, _modelRestPosition.y + rise * PingPong(phase, 1), 0});
            co_await NextFrame();
        }
    }
}

}  // namespace Quorvil
