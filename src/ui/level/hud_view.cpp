/*
 * Keeps the panel in step with the game manager during play. `Initialize` finds the manager, and
 * `SetupListeners` then ties mode, cooldown, pause and hack progress to the controls, so it relies
 * on the manager being there. From then on events push the changes in, and `Update` itself only
 * fades the start button while `_blinking` is set. A press on that button goes back to the manager
 * as a call for a new wave.
 */
#include "ui/level/hud_view.h"

#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "core/context/qv_scene_context.h"
#include "core/events/events.h"
#include "core/routines/coroutine_runner.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/image.h"
#include "match/game_manager.h"
#include "ui/level/game_ui_controller.h"
#include "ui/overlays/money_overlay.h"

namespace Quorvil {

namespace {

constexpr float BlinkAlpha = 0.6f;

}  // namespace

REGISTER_TYPE(HUDView);

void HUDView::Describe(Fields& fields) {
    GameView::Describe(fields);
    fields.Required("StartWave", _startWave);
    fields.Required("Particles", _particles);
    fields.Required("SpawnCooldown", _spawnCooldown);
    fields.Required("Money", _money);
    fields.Required("HackProgress", _hackProgress);
    fields.Optional("StartBlinkAt", _startBlinkAt).Range(0, 1);
    fields.Optional("BlinkDuration", _blinkDuration).Positive();
    fields.Optional("ManualControl", ManualControl);
}

void HUDView::Initialize() {
    _gameManager = QVSceneContext::Resolve<GameManager>();
    _money->Object().SetActive(false);
    _hackProgress->Object().SetActive(false);
    _particles->SetActive(false);
    _waveImage = &_startWave->Object().Require<Image>();
    // Kept before any blink has touched the image, so that `Update` fades from the true colour and
    // not from a faded one.
    _startColor = _waveImage->GetColor();
}

void HUDView::SetupListeners() {
    _startWave->Clicked.Subscribe(this, &HUDView::OnStartClicked);
    if (!ManualControl) _gameManager->CurrentMode.Subscribe(this, &HUDView::OnModeChanged);
    Events::Subscribe<EnterFightMode>(this, [this] { _spawnCooldown->Object().SetActive(false); });
    Events::Subscribe<EnterBuildMode>(this, [this] { _spawnCooldown->Object().SetActive(true); });
    Events::Subscribe(this, &HUDView::OnWaveBonus);
    _gameManager->Cooldown.Subscribe(this, &HUDView::OnCooldown);
    // The slider takes a share: a progress of 30 with a `HackValue` of 120 sets it to 0.25.
    if (_gameManager->Mode == GameMode::Hack) {
        _gameManager->HackProgress.Subscribe(
            this, [this](float progress) { _hackProgress->SetValue(progress / _gameManager->HackValue); });
    }
    _gameManager->PauseEnter.Subscribe(this, [this] { _particles->SetActive(false); });
    // Worked out anew rather than restored, so the particles stay off after a pause in a fight or
    // a tutorial.
    _gameManager->PauseExit.Subscribe(this, [this] { _particles->SetActive(InvitesToStart()); });
}

void HUDView::OnShow() {
    if (_gameManager) _particles->SetActive(InvitesToStart());
}

void HUDView::Update() {
    GameView::Update();
    if (!_blinking) return;
    // Swings from 0 to 1 and back. With a duration of 0.3, 0.15 seconds give a share of 0.5, and a
    // start alpha of 1 is then drawn at 0.8.
    const float share = PingPong(Time::Now() / _blinkDuration, 1);
    _waveImage->SetColor(Lerp(_startColor.WithAlpha(BlinkAlpha), _startColor, share));
}

void HUDView::OnStartClicked() {
    QVAudio::PlaySfx(MusicContainer::Instance().NewWaveStarted);
    QVAudio::PlayClick();
    CoroutineRunner::RunNextFrame(this, [this] { _gameManager->StartNewWave(); });
}

void HUDView::OnModeChanged(GameState mode) {
    _startWave->Object().SetActive(mode == GameState::Building);
    // The mode can change while another panel is open. The particles then stay off until `OnShow`
    // asks again.
    _particles->SetActive(InvitesToStart() && Panel().CurrentState() == GameUIState::Game);
}

void HUDView::OnWaveBonus(const WaveBonus& bonus) {
    _money->Object().SetActive(true);
    _money->Show(_startWave->Object(), bonus.Money);
    QVAudio::PlaySfx(MusicContainer::Instance().BonusReceived);
}

void HUDView::OnCooldown(float share) {
    _spawnCooldown->SetFillAmount(share);
    // With the default of 0.3, a share of 0.29 blinks and 0.3 does not. This also overrules
    // `Blink`, which holds only until a share at or above the limit comes in.
    _blinking = share < _startBlinkAt;
}

bool HUDView::InvitesToStart() const {
    const GameManager& game = *_gameManager;
    return game.CurrentMode.Value() == GameState::Building && !game.Tutorial && !game.IsTutorial;
}

}  // namespace Quorvil
