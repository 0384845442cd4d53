/*
 * Places the level's panel in front of the head and switches its views for dialogue, pause and
 * resume. The panel's yaw is kept in _currentAngle: Update starts Recentre when the head has
 * turned too far, Recentre moves the angle, and LateUpdate applies it. OnPause stores the current
 * state and OnResume restores it. FadeOutAndLeave is a one-way step, as nothing here clears its
 * flag.
 */
#include "ui/level/game_ui_controller.h"

#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/events/events.h"
#include "core/save/save_manager.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "match/game_manager.h"
#include "match/rig/qv_player.h"
#include "ui/level/dialogue_view.h"
#include "ui/views/ui_extensions.h"

namespace Quorvil {

namespace {

// Degrees between the panel and the head's yaw.
constexpr float RecentreBeyond = 35;
// Far below the starting threshold, so that a finished turn does not start again at the next small
// movement.
constexpr float CenteredWithin = 1;
constexpr float RecentreSpeed = 100;  ///< Degrees a second of real time.
constexpr float LeavingFadeSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(GameUIController);

void GameUIController::Describe(Fields& fields) {
    VIewManager::Describe(fields);
    fields.Optional("UiDistance", _uiDistance).Positive();
}

void GameUIController::Initialize() {
    CheckCanvasGroup();
    _game = QVSceneContext::Resolve<GameManager>();
    _player = QVSceneContext::Resolve<QVPlayer>();
    _saveManager = QVProjectContext::Resolve<SaveManager>();
    Setup();

    Events::Subscribe(this, &GameUIController::OnStartDialogue);
    _game->PauseEnter.Subscribe(this, &GameUIController::OnPause);
    _game->PauseExit.Subscribe(this, &GameUIController::OnResume);
    // Needs the player resolved above, whose camera gives the yaw.
    ResetView();
}

void GameUIController::ResetView() {
    _currentAngle = HeadYaw();
    SetUIAngle(_currentAngle);
}

void GameUIController::FadeAll(float startAlpha, float endAlpha, float duration, bool force) {
    _fade.Stop();
    if (force) {
        _group->Alpha = endAlpha;
        // A panel that is not fully opaque takes no input.
        UIExtensions::SetTakesInput(*_group, endAlpha == 1);
    } else {
        _fade = Run(FadeRoutine(startAlpha, endAlpha, duration));
    }
}

void GameUIController::FadeOutAndLeave(const Tracked* owner, std::function<void()> leave) {
    // The first caller wins; later ones are dropped along with their callbacks.
    if (std::exchange(_leaving, true)) return;
    _game->DisablePause();
    UIExtensions::SetTakesInput(*_group, false);
    // The owner is tracked because it may be destroyed during the fade, and leave may use it. In
    // that case leave is not called.
    _player->Fade(true, 1, [alive = Ref(owner), leave = std::move(leave)] {
        if (alive) leave();
    });
    FadeAll(1, 0, LeavingFadeSeconds, false);
}

void GameUIController::SetCamera(Camera* camera) {
    Object().Require<Canvas>().SetEventCamera(camera);
}

void GameUIController::ForceShow() {
    CheckCanvasGroup();
    FadeAll(1, 1, 0, true);
}

void GameUIController::ForceHide() {
    CheckCanvasGroup();
    FadeAll(0, 0, 0, true);
}

void GameUIController::CheckCanvasGroup() {
    // Created on demand, so ForceShow and ForceHide also work before Initialize.
    if (!_group) _group = &Object().GetOrAdd<CanvasGroup>();
}

void GameUIController::Update() {
    // A running turn rereads the head's yaw by itself, so a second one would only compete for the
    // angle.
    if (_recentring.IsRunning()) return;
    // The short way round: levels start facing north, and buttons must not slide away from a look across it.
    if (std::abs(DeltaAngle(_currentAngle, HeadYaw())) > RecentreBeyond) _recentring = Run(Recentre());
}

void GameUIController::LateUpdate() {
    // Done even when the angle is unchanged, since the panel's position follows the head.
    SetUIAngle(_currentAngle);
}

void GameUIController::OnStartDialogue(const StartDialogue& event) {
    Set(GameUIState::Dialogue);
    GetView<DialogueView>(GameUIState::Dialogue)->StartDialogue(event.Dialogue);
}

void GameUIController::OnPause() {
    // Must be read before the pause view replaces it.
    _lastState = CurrentState();
    Set(GameUIState::Pause);
    ResetView();
    QVAudio::PlayClick();
}

void GameUIController::OnResume() {
    if (_lastState == GameUIState::Dialogue && _game->Tutorial) {
        DialogueView& dialogue = *GetView<DialogueView>(GameUIState::Dialogue);
        if (dialogue.PlayingDialogue) {
            Set(GameUIState::Dialogue);
        } else {
            // The tutorial's texts have ended, so Dialogue becomes the current state again but its
            // view is hidden.
            Set(GameUIState::Dialogue, true);
            dialogue.ForceHide();
        }
    } else {
        Set(_lastState);
    }
    _saveManager->Save();  // The pause may have been ended from within the settings.
}

float GameUIController::HeadYaw() const {
    return _player->UICameraTransform().EulerAngles().y;
}

void GameUIController::SetUIAngle(float angle) {
    // Only the yaw is used, so looking up or down does not tilt the panel. At yaw 0 it stands
    // _uiDistance along Forward from the camera.
    const Quat bearing = Euler(0, angle, 0);
    Object().SetPose(_player->UICameraTransform().Position() + bearing * (Vectors::Forward * _uiDistance), bearing);
}

Routine GameUIController::Recentre() {
    while (std::abs(DeltaAngle(_currentAngle, HeadYaw())) > CenteredWithin) {
        // Real time keeps the panel turning while game time is stopped. From 41 degrees off, with
        // the head still, it takes about 0.4 seconds to come within 1 degree.
        _currentAngle = MoveTowardsAngle(_currentAngle, HeadYaw(), RecentreSpeed * Time::RealDelta());
        co_await NextFrame();
    }
}

Routine GameUIController::FadeRoutine(float startAlpha, float endAlpha, float duration) {
    co_await UIExtensions::BlendAlpha(_group, startAlpha, endAlpha, duration);
    if (endAlpha == 1) UIExtensions::ForceShow(*_group);
}

}  // namespace Quorvil
