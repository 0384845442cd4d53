/*
 * Runs the behaviour that towers share: turning to a target, sweeping while there is none, and
 * animating shots. Setup builds the detector, the muzzles and the barrels' rest positions, and
 * must come before Update, which relies on them. Update then chooses in each frame between Aim,
 * which subclasses extend to fire, and Idle. The sweep is a routine that ends itself when a target
 * appears; the detector's TargetLost event starts it again through Disengage.
 */
#include "combat/towers/tower_base.h"

#include "combat/creeps/creep_unit.h"
#include "combat/towers/creep_detector.h"
#include "combat/towers/math_utils.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "engine/motion/tweens.h"
#include "engine/scene/timers.h"
#include "engine/scene/world.h"
#include "match/developer/debug_label.h"
#include "match/game_manager.h"
#include "match/upgrades/upgrade_graph.h"
#include "match/upgrades/upgrade_manager.h"
#include "player/face_camera.h"

namespace Quorvil {
namespace {

// Degrees.
constexpr float MaxTargetTilt = 60;
// Negative pitch is up: the pivots tilt at most 60 degrees up and 45 down.
constexpr float MaxPitchUp = -60;
constexpr float MaxPitchDown = 45;

constexpr float SnapTurnSeconds = 0.3f;
// Shares of the time between two shots.
constexpr float RecoilShare = 0.1f;
// With the recoil this makes 0.7 of the interval, so a barrel is at rest before the next shot:
// 0.03 + 0.18 = 0.21 of 0.3 seconds.
constexpr float ReturnShare = 0.6f;

}  // namespace

void TowerBase::Describe(Fields& fields) {
    fields.Required("Id", Id).NotNegative();
    fields.Required("UpgradeId", UpgradeId).Range(0, 2);
    fields.Optional("Name", Name);
    fields.Optional("Icon", Icon);
    fields.Optional("Next", Next);
    fields.Required("UpgradeGraph", UpgradeGraph);
    fields.Required("Cost", Cost).NotNegative();
    fields.Optional("BuildTime", BuildTime).Positive();

    fields.Required("AttackRange", AttackRange);
    fields.Optional("Priority", Priority);
    fields.Optional("IgnoreFocusedTargets", IgnoreFocusedTargets);
    fields.Optional("Damage", Damage).NotNegative();
    fields.Optional("ShieldDamage", ShieldDamage).NotNegative();

    fields.Required("VerticalPivot", VerticalPivot);
    // IsAngleValidFor reads the first pivot without a check, so the list must not be empty.
    fields.Required("HorizontalPivots", HorizontalPivots).NotEmpty();
    fields.Optional("RotateXAxis", RotateXAxis);
    fields.Optional("FollowTargetSpeed", FollowTargetSpeed).Positive();
    fields.Optional("AngleTolerance", AngleTolerance).Positive();
    // At zero the sweep in Seek would never advance.
    fields.Optional("SeekSpeedPerAngle", SeekSpeedPerAngle).Positive();
    fields.Optional("PatrolDelay", PatrolDelay).NotNegative();

    fields.Optional("ShootPoints", ShootPoints);
    fields.Optional("MuzzleFlash", MuzzleFlash);
    fields.Optional("ShootClip", ShootClip);
    fields.Optional("Animate", Animate);
    fields.Optional("AnimateAll", AnimateAll);
    fields.Optional("ToAnimate", ToAnimate);
    fields.Optional("RollbackAmount", RollbackAmount);
    fields.Required("Debugtext", Debugtext);
}

void TowerBase::Awake() {
    Source = &Object().Require<AudioSource>();
}

void TowerBase::Start() {
    Setup();
    KeepOnlyForDebugging(Debugtext);
}

void TowerBase::Setup() {
    // The flag is set before the work, so when Start follows an earlier call, the rest positions
    // are not appended twice.
    if (std::exchange(_setup, true)) return;
    _gameManager = QVSceneContext::Resolve<GameManager>();
    _upgrades = QVProjectContext::Resolve<UpgradeManager>();

    // Made before the upgrades are read, so they never widen it.
    Detector = &CreepDetector::Create(Position(), AttackRange.x, AttackRange.y, Object()).SetPriority(Priority).Setup();
    // A member pointer still dispatches virtually, so a subclass's own Disengage is what runs.
    Detector->TargetLost.Subscribe(this, &TowerBase::Disengage);
    CreateMuzzles();
    GetParameters();
    // Recorded before a shot can move a barrel, because Recoil and Disengage both measure from
    // these.
    for (const Ref<SceneObject>& barrel : ToAnimate) _startPos.push_back(barrel->LocalPosition());
    RestartSeek();
    OnSetup();
}

void TowerBase::CreateMuzzles() {
    for (const Ref<SceneObject>& point : ShootPoints) {
        // Without a MuzzleFlash an empty object takes its place, which keeps Muzzles in step with
        // ShootPoints.
        SceneObject& muzzle = MuzzleFlash ? Instantiate(*MuzzleFlash, point.Get()) : Scenes::Create("muzzle", point);
        muzzle.SetPose(point->Position(), point->Rotation());
        muzzle.SetActive(false);
        Muzzles.emplace_back(&muzzle);
    }
}

void TowerBase::Update() {
    if (IsEngaged()) {
        Aim();
    } else {
        Idle();
    }
    if (Debugtext) ShowDebugText();
}

// During a fight, a target level with the tower or above it is engaged at any tilt; only one below
// must pass the tilt test.
bool TowerBase::IsEngaged() const {
    if (_gameManager->CurrentMode.Value() != GameState::Fighting || !Target()) return false;
    return TargetCreep().Position().y >= Position().y || IsCurrentTargetAngleValid();
}

void TowerBase::ShowDebugText() {
    Debugtext->SetText(GetStats());
    FaceCamera(*Debugtext->Object().Parent());
}

const CreepTarget* TowerBase::Target() const {
    return Detector ? Detector->CurrentTarget() : nullptr;
}

CreepUnit& TowerBase::TargetCreep() const {
    return *Target()->Creep;
}

bool TowerBase::IsCurrentAngleValid() const {
    return Target() &&
           Angle(VerticalPivot->Forward(), Flat(TargetCreep().Position() - VerticalPivot->Position())) < AngleTolerance;
}

bool TowerBase::IsCurrentTargetAngleValid() const {
    return Target() && IsAngleValidFor(TargetCreep().Object());
}

// The angle between the line of sight and its level projection is the tilt, up or down alike. A
// target 10 m out and 10 m below gives 45 degrees and passes; 20 m below gives about 63 and fails.
bool TowerBase::IsAngleValidFor(const SceneObject& target) const {
    const Vec3 sight = target.Position() - HorizontalPivots.front()->Position();
    return Angle(Flat(sight), sight) < MaxTargetTilt;
}

void TowerBase::Aim() {
    if (!Target()) return;
    const Vec3 angles = ToEulerAngles(LookRotation(TargetCreep().Position() - Position()));
    // Yaw is limited by FollowTargetSpeed: at 5 degrees a second, a frame of 0.02 seconds turns it
    // by 0.1 degrees. The pitch further down is set at once.
    VerticalPivot->SetRotation(
        RotateTowards(VerticalPivot->Rotation(), Euler(0, angles.y, 0), FollowTargetSpeed * Time::Delta()));
    if (!RotateXAxis) return;
    const Quat pitch = Euler(MathUtils::ClampAngle(angles.x, MaxPitchUp, MaxPitchDown), 0, 0);
    for (const Ref<SceneObject>& pivot : HorizontalPivots) pivot->SetLocalRotation(pitch);
}

void TowerBase::AimTo(Vec3 position) {
    Tweens::Rotation(this, *VerticalPivot, LookRotation(Flat(position - Position())), SnapTurnSeconds);
}

// The handle stays set after its routine ends, so this starts a sweep only if there has never been
// one.
void TowerBase::Idle() {
    if (!_seekRoutine) RestartSeek();
}

void TowerBase::Disengage() {
    for (std::size_t i = 0; i < _startPos.size(); ++i) ToAnimate[i]->SetLocalPosition(_startPos[i]);
    RestartSeek();
}

void TowerBase::StopSeek() {
    if (_seekRoutine) _seekRoutine->Stop();
}

void TowerBase::TryContinueSeek() {
    StopSeek();
    if (!Target()) RestartSeek();
}

void TowerBase::RestartSeek() {
    StopSeek();
    _seekRoutine = Run(Seek());
}

Routine TowerBase::Seek() {
    co_await Seconds(PatrolDelay);
    while (true) {
        if (!IsEnabled()) co_await NextFrame();
        if (Target()) co_return;

        const float degrees = static_cast<float>(Random::Range(0, 360));
        const float direction = Random::Range(0, 2) == 0 ? -1 : 1;
        const Quat from = VerticalPivot->Rotation();
        const Quat to = Euler(VerticalPivot->EulerAngles() + Vec3(0, direction * degrees, 0));
        // At a SeekSpeedPerAngle of 0.1, a frame of 0.02 seconds turns 2 degrees, so a sweep of
        // 180 takes 90 frames, or 1.8 seconds. A roll of 0 skips the loop, and with it the
        // division by zero.
        for (float turned = 0; turned < degrees; turned += Time::Delta() * 1000 * SeekSpeedPerAngle) {
            if (!IsEnabled()) co_await NextFrame();
            VerticalPivot->SetRotation(Lerp(from, to, turned / degrees));
            if (Target()) co_return;
            co_await NextFrame();
        }
        // Without this wait a roll of 0 would go straight round the outer loop within the same
        // frame.
        co_await NextFrame();
    }
}

void TowerBase::AnimateShoot(int barrel, int muzzle, float rate, float returnFactor) {
    if (!Animate) return;
    const auto muzzleAt = [this](int index) {
        // Barrels beyond the last muzzle share it: with two muzzles, indices 1, 2 and 3 all give
        // muzzle 1.
        return Muzzles.empty() ? nullptr : Muzzles[std::min<std::size_t>(index, Muzzles.size() - 1)].Get();
    };
    if (!AnimateAll) return Recoil(barrel, muzzleAt(muzzle), rate * RecoilShare, rate * ReturnShare);
    for (int i = 0; i < std::ssize(ToAnimate); ++i) {
        Recoil(i, muzzleAt(i), rate * RecoilShare, rate * ReturnShare * returnFactor);
    }
}

// Lets a short list fail at validation; otherwise it would show only when the at() in Recoil
// throws on a shot.
void TowerBase::RequireBarrels(std::size_t count) const {
    if (!Animate || AnimateAll || ToAnimate.size() >= count) return;
    throw std::invalid_argument(
        fmt::format("Animate needs at least {} in ToAnimate, which has {}", count, ToAnimate.size()));
}

void TowerBase::Recoil(int barrel, SceneObject* muzzle, float backSeconds, float returnSeconds) {
    SceneObject& part = *ToAnimate.at(barrel);
    if (muzzle) muzzle->SetActive(false);
    // Starts from rest even if an earlier recoil is unfinished, so the offsets cannot add up.
    part.SetLocalPosition(_startPos[barrel]);
    Tweens::LocalPosition(this, part, _startPos[barrel] - Vectors::Forward * RollbackAmount, backSeconds)
        .OnComplete([this, barrel, returnSeconds, flash = Ref(muzzle)] {
            // The flash comes on once the barrel is fully back, and the next Recoil with this
            // muzzle switches it off.
            if (flash) flash->SetActive(true);
            Tweens::LocalPosition(this, *ToAnimate[barrel], _startPos[barrel], returnSeconds);
        });
}

void TowerBase::Flash(SceneObject& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
    Timers::After(&effect, EffectSeconds, [&effect] { effect.SetActive(false); });
}

void TowerBase::SpreadFire(float seconds) {
    // The mark has to precede the rescan, or the scan would not know of this shot. Target may
    // differ afterwards.
    Detector->MarkTargetShot();
    Detector->ForceRescan();
    Timers::AfterReal(this, seconds, [this] { Detector->CanClearShotCreeps = true; });
}

// Call it after Setup has resolved _gameManager, from OnSetup for example.
void TowerBase::PauseSoundWithGame() {
    _gameManager->PauseEnter.Subscribe(this, [this] {
        // Read before the pause and kept, so that leaving the pause does not resume a source that
        // was silent.
        _wasPlaying = Source->IsPlaying();
        Source->Pause();
    });
    _gameManager->PauseExit.Subscribe(this, [this] {
        if (_wasPlaying) Source->Resume();
    });
}

}  // namespace Quorvil
