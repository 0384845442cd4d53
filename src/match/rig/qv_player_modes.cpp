/*
 * Decides what the player sees of gun, controllers and lasers in each mode, and fades the view.
 * SwitchMode records the mode and applies it; a pause saves that record and replays it at the end.
 * Losing focus hides the gun, models and lines directly, and regaining it goes through SwitchMode
 * again. Timed fades share one routine handle and start from the current `_fadeAlpha`.
 */
#include "core/context/qv_project_context.h"
#include "engine/canvas/off_screen_indicator.h"
#include "engine/render/renderer.h"
#include "match/game_manager.h"
#include "match/gun/ship_controller.h"
#include "match/rig/qv_player.h"
#include "player/controller_line.h"
#include "player/controllers/xr_controller_model.h"
#include "player/hints/controller_hints.h"

namespace Quorvil {
namespace {

void ShowModel(const XRControllerModel& model, bool shown) {
    if (model.UsedModel) model.UsedModel->SetActive(shown);
}

}  // namespace

void QVPlayer::SwitchMode(bool ui, bool transparentDrone) {
    _mode = {ui, transparentDrone};
    ShowModel(ShipModel(), ui);
    ShowLines();
    SelectLine().SetColor(_uiColor);
    // Outside UI mode the colour and origin of the ship line come from ShowDrone, so the UI values
    // below must not be applied.
    if (!ui) return ShowDrone();

    ShipLine().SetColor(_uiColor);
    ShipLine().SetFrom(nullptr);
    SelectLine().SetFrom(nullptr);
    _ship->Object().SetActive(transparentDrone);
    if (transparentDrone) _ship->ShipRenderer->SetMaterial(_ship->TransparentMaterial);
}

void QVPlayer::ShowLines() {
    // Both lines stay off on a flat screen, whatever the mode.
    LeftLine->SetActive(!QVProjectContext::IsNonVREnabled(), false);
    RightLine->SetActive(!QVProjectContext::IsNonVREnabled(), false);
}

void QVPlayer::ShowDrone() {
    _ship->Object().SetActive(true);
    _ship->ShipRenderer->SetMaterial(_ship->NormalMaterial);
    ShipLine().SetFrom(_shipLaserPoint);
    // In a state other than these two the line keeps the colour it had.
    const GameState state = _game->CurrentMode.Value();
    if (state == GameState::Building) ShipLine().SetColor(_laseBuildColor);
    if (state == GameState::Fighting) ShipLine().SetColor(_laserFightColor);
}

void QVPlayer::OnEnterBuildMode() {
    if (!_game->IsTutorial) SwitchMode(false, false);
    SelectLine().SetColor(_uiColor);
    // Set outright, because the tutorial skips SwitchMode above and ShowDrone goes by the game's
    // current state.
    ShipLine().SetColor(_laseBuildColor);
}

void QVPlayer::OnPauseEnter() {
    _visor->SetActive(false);
    // Must be saved before SwitchMode overwrites `_mode`, or the pause would end in the pause's
    // own UI mode.
    _modeBeforePause = _mode;
    SwitchMode(true, false);
    for (const Ref<XRControllerModel>& model : {LeftModel, RightModel}) {
        if (model->Hints) model->Hints->Pause();
    }
    // Has to follow SwitchMode, which gives the ship line the UI colour.
    ShipLine().SetColor(_laseBuildColor);
}

void QVPlayer::OnPauseExit() {
    _visor->SetActive(true);
    SwitchMode(_modeBeforePause.Ui, _modeBeforePause.TransparentDrone);
    for (const Ref<XRControllerModel>& model : {LeftModel, RightModel}) {
        if (model->Hints) model->Hints->Unpause();
    }
}

void QVPlayer::OnFocus(bool focus) {
    Log::Info("{}", focus ? "True" : "False");
    // Time runs only with focus and without a pause, so regaining focus in a paused game leaves it
    // at 0.
    Time::SetScale(focus && !Paused() ? 1 : 0);
    ShowModel(SelectModel(), focus);
    // The tutorial keeps the gun's controller in sight, for the sake of its labels.
    if (focus && _game->IsTutorial) return SwitchMode(_mode.Ui, _mode.TransparentDrone);
    // Outside the tutorial the pause alone decides: UI mode when paused, the gun otherwise.
    if (focus) return SwitchMode(Paused(), false);

    _ship->Object().SetActive(false);
    ShowModel(ShipModel(), false);
    LeftLine->SetActive(false, false);
    RightLine->SetActive(false, false);
}

void QVPlayer::Fade(bool toBlack, float amount, std::function<void()> runAfter) {
    if (amount == 1) {
        SetLine(Hand::None);
        if (_indicator) _indicator->RemoveAllTargets();
    }
    // A veil lies under the panels, which must stay readable; a blackout covers them too.
    if (toBlack) _fader->OwnMaterial().RenderOrder = amount == 1 ? RenderOrders::Overlay : RenderOrders::Transparent;
    _fadeRoutine.Stop();
    _fadeRoutine = Run(FadeTo(toBlack ? amount : 0, std::move(runAfter)));
}

void QVPlayer::SetFade(bool toBlack) {
    _fader->OwnMaterial().RenderOrder = RenderOrders::Overlay;
    SetFadeAlpha(toBlack ? 1 : 0);
}

Routine QVPlayer::FadeTo(float target, std::function<void()> runAfter) {
    for (float progress = 0; progress < 1; progress += Time::RealDelta() / _fadeDuration) {
        // Starts from the current alpha and not from the first one, so the fade speeds up as it
        // goes. From 0 to 1 in 1.5 seconds, with frames of 0.15, progress runs 0, 0.1, 0.2 and
        // alpha 0, 0.1, 0.28.
        SetFadeAlpha(Lerp(_fadeAlpha, target, progress));
        co_await NextFrame();
    }
    // The loop ends without a step at full progress, so the exact target is set here, before
    // `runAfter` runs.
    SetFadeAlpha(target);
    if (runAfter) runAfter();
}

void QVPlayer::SetFadeAlpha(float alpha) {
    _fadeAlpha = alpha;
    _fader->OwnMaterial().SetMainColor(Colors::Black.WithAlpha(alpha));
    // A fully clear fader is switched off instead of being drawn with no effect.
    _fader->SetEnabled(alpha > 0);
}

}  // namespace Quorvil
