/*
 * Sets up the player's rig for a level and drives it on each frame. Start resolves the scene's
 * objects and registers Initialize to run when the VR check is done; Initialize connects the input
 * to the gun, super weapon, movement and interaction, and until it has finished Update does
 * nothing. Update ticks the input first, then movement and interaction unless paused, and then
 * takes either the flat-screen or the headset path.
 */
#include "match/rig/qv_player.h"

#include "combat/superweapons/super_weapon_controller.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/events/events.h"
#include "core/routines/coroutine_runner.h"
#include "core/save/save_manager.h"
#include "engine/assets/fields.h"
#include "engine/canvas/off_screen_indicator.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "match/game_manager.h"
#include "match/gun/ship_controller.h"
#include "player/controller_line.h"
#include "player/controllers/xr_controller_model.h"
#include "player/hints/controller_hints.h"
#include "ui/level/game_ui_controller.h"
#include "ui/towers/tower_menu.h"

namespace Quorvil {
namespace {

// A marker and not a height. HeightOrDefault tests it for exact equality, which works because -1
// has an exact float value.
constexpr float HeightNeverSet = -1;
/// The head's offset in metres until the player chooses one: none, so the head stands where the headset puts it.
constexpr float HeightAtFirst = 0;
/// By then the head has its first pose.
constexpr float ResetViewDelay = 0.1f;

}  // namespace

REGISTER_TYPE(QVPlayer);

void QVPlayer::Describe(Fields& fields) {
    BasePlayer::Describe(fields);
    fields.Optional("DroneOffsetFromCamera", _droneOffsetFromCamera);
    fields.Required("Fader", _fader);
    fields.Optional("FadeDuration", _fadeDuration).Positive();
    fields.Optional("SmoothRotationDuration", SmoothRotationDuration).Positive();
    fields.Optional("SmoothRotationSpeed", SmoothRotationSpeed).Positive();
    fields.Required("Interaction", Interaction);
    fields.Required("Movement", _movement);
    fields.Optional("UiColor", _uiColor);
    fields.Optional("LaseBuildColor", _laseBuildColor);
    fields.Optional("LaserFightColor", _laserFightColor);
    fields.Required("Ship", _ship);
    fields.Required("ShipLaserPoint", _shipLaserPoint);
    fields.Required("ConnectionSprite", _connectionSprite);
    fields.Required("HeadRoot", _headRoot);
    fields.Required("Visor", _visor);
    fields.Optional("MaxHeadHeight", MaxHeadHeight);
    fields.Optional("MinHeadHeight", MinHeadHeight);
    fields.Required("GroundMask", GroundMask);
}

bool QVPlayer::Paused() const {
    // Also covers the time before Start has resolved the game, which counts as not paused.
    return _game && _game->Paused;
}

SceneObject& QVPlayer::ShipController() const {
    return ShipLine().Object();
}

SceneObject& QVPlayer::SelectController() const {
    return SelectLine().Object();
}

void QVPlayer::Start() {
    BasePlayer::Start();
    _game = QVSceneContext::Resolve<GameManager>();
    _gameUI = QVSceneContext::Resolve<GameUIController>();
    _indicator = Object().GetInChildren<OffScreenIndicator>();
    _gameUI->SetCamera(&UICamera());
    Ref(QVSceneContext::Resolve<TowerMenu>())->SetCamera(&UICamera());

    // Initialize uses `_game` and `_gameUI` unchecked, so both must be resolved before it is
    // registered here.
    QVProjectContext::WhenVRChecked(this, &QVPlayer::Initialize);
    // Puts the rig into UI mode without waiting for the VR check. Initialize sets the mode again
    // after choosing the primary hand.
    SwitchMode(true, false);
    _gameUI->ResetView();
}

void QVPlayer::Initialize(bool vr) {
    Input = QVProjectContext::Resolve<IInput>();
    Input->SetPrimaryHand(true);
    _ship->Initialize();
    Subscribe();
    SwitchMode(true, false);
    CoroutineRunner::RunIn(
        this, ResetViewDelay, [this] { _gameUI->ResetView(); }, true);

    Object().Require<SuperWeaponController>().Init(Input, this);
    _movement.Setup(*Input, Object(), CameraTransform());
    Interaction.Setup(*Input);
    // Comes after Subscribe and the Setup calls, so the handlers for pausing and turning are
    // already in place when the input initializes.
    Input->Initialize();
    if (vr) InitializeHeadset();
    _hints = Scenes::FindAll<ControllerHints>();
    // Set last, because it lets Update use everything prepared above.
    _init = true;
}

// Needs `_game` from Start and the input from Initialize. Either end of a mission leads to UI
// mode, in which the gun is hidden.
void QVPlayer::Subscribe() {
    Input->Pause.Subscribe(_game.Get(), &GameManager::TryPause);
    Events::Subscribe<EnterBuildMode>(this, &QVPlayer::OnEnterBuildMode);
    Events::Subscribe<EnterFightMode>(this, [this] { SwitchMode(false, false); });
    _game->PauseEnter.Subscribe(this, &QVPlayer::OnPauseEnter);
    _game->PauseExit.Subscribe(this, &QVPlayer::OnPauseExit);
    _game->MissionComplete.Subscribe(this, [this] { SwitchMode(true, false); });
    _game->MissionFailed.Subscribe(this, [this] { SwitchMode(true, false); });
    QVProjectContext::Current->VRFocus.Subscribe(this, &QVPlayer::OnFocus);
}

void QVPlayer::InitializeHeadset() {
    Detector = QVProjectContext::Resolve<DeviceDetector>();
    InitModels(Detector->CurrentDevice());
    // Written back so that later readers of the settings get a usable height instead of the
    // marker: -1 becomes 0, while 0.2 stays 0.2.
    SaveManager->Settings.Height = HeightOrDefault(SaveManager->Settings.Height);
    SetHeight(SaveManager->Settings.Height);
}

void QVPlayer::InitNonVR() {
    // Update calls this on each flat frame, and this check ends the call once the non-VR input
    // exists.
    if (NonVRInput()) return;
    BasePlayer::InitNonVR();
    SceneObject& gun = _ship->Object();
    gun.SetParent(&CameraTransform());
    // With the default offset the gun sits at (0.18, -0.08, 0.3) from the camera, and the select
    // model at (-0.18, -0.16, 0.3): on the other side and twice as low.
    gun.SetLocalPosition(_droneOffsetFromCamera);
    gun.SetLocalRotation(NoRotation);
    // Seen from its own start, the teleport arc would be a straight line.
    SelectModel().Object().SetLocalPosition(_droneOffsetFromCamera * Vec3(-1, 2, 1));
}

void QVPlayer::Update() {
    if (!_init) return;
    const bool flat = QVProjectContext::IsNonVREnabled();
    // Runs in a pause too, which holds back only movement and interaction further down.
    Input->Tick();
    if (flat) InitNonVR();
    if (!Paused()) {
        _movement.Update();
        Interaction.Update();
    }
    if (flat) {
        UpdateNonVR();
        SyncCameraPositions();
        // On a flat screen the gun is a child of the camera and moves with it, so it must not be
        // steered by the ship hand as below.
        return;
    }
    if (SaveManager->Settings.Move && _game->IsInPlay()) VRMove();
    // Real time lets the gun follow the hand even while the time scale is 0.
    _ship->UpdatePosition(ShipController(), Time::RealDelta());
}

void QVPlayer::SetHints(bool state) {
    for (const Ref<ControllerHints>& hints : _hints) state ? hints->EnableAll() : hints->DisableAll();
    _hintsEnabled = state;
}

void QVPlayer::SetHeight(float t) {
    // Replaces the offset instead of adding to it, so repeated calls with the same value do not
    // pile up.
    _headRoot->SetLocalPosition({0, t, 0});
}

float QVPlayer::HeightOrDefault(float saved) const {
    return saved == HeightNeverSet ? HeightAtFirst : saved;
}

Vec3 QVPlayer::CheckSuperWeapon() const {
    const auto hit = Physics::Raycast(ShipController().ForwardRay(), Infinity, GroundMask);
    return hit ? hit->Point : Vectors::Zero;
}

void QVPlayer::ShowConnection() {
    _connectionSprite->SetActive(true);
}

}  // namespace Quorvil
