/*
 * Lets the player aim, charge and fire two superweapons, one at a time. Update passes each
 * weapon's buttons to Operate: a press selects the weapon and fixes the point, holding fills
 * `_charge`, and a release with enough charge fires. Both weapons share `_selected`, `_point` and
 * `_charge`, so neither can be selected while the other is. Update does nothing until Init has
 * run.
 */
#include "combat/superweapons/super_weapon_controller.h"

#include "core/audio/qv_audio.h"
#include "core/content/level_data.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/input/i_input.h"
#include "core/routines/coroutine_runner.h"
#include "core/store/i_store_provider.h"
#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/render/effects/projector.h"
#include "match/game_manager.h"
#include "match/gun/ship_controller.h"
#include "match/rig/qv_player.h"
#include "ui/overlays/superweapon_charge_overlay.h"

namespace Quorvil {

void SuperWeaponController::Describe(Fields& fields) {
    fields.Required("Strike", Strike);
    fields.Required("CorrosionBomb", CorrosionBomb);
    fields.Optional("ChargeTime", _chargeTime).Positive();
    fields.Optional("FireAssistance", _fireAssistance);
}

void SuperWeaponController::Init(IInput* input, QVPlayer* player) {
    _input = input;
    _player = player;
    _game = QVSceneContext::Resolve<GameManager>();
    _ship = QVSceneContext::Resolve<ShipController>();
    Strike.Init();
    CorrosionBomb.Init();

    _overlay = QVSceneContext::Resolve<SuperweaponChargeOverlay>();
    _rangeIndicator = &Instantiate(Assets::Load<Projector>("Prefabs/SuperWeapons/SuperweaponRange"));
    _rangeIndicator->Object().SetActive(false);
    _init = true;

    // By then the level has settled which weapons the player has.
    CoroutineRunner::RunNextFrame(this, [this] {
        Strike.Set(_game->RocketStrikeEnabled);
        CorrosionBomb.Set(_game->CorrosionBombEnabled);
    });
}

void SuperWeaponController::Update() {
    if (!_init || _game->Paused) return;
    Operate(Strike, _game->RocketStrikeEnabled,
            {_input->SuperWeaponOneStart(), _input->SuperWeaponOnePressed(), _input->SuperWeaponOneEnd()});
    Operate(CorrosionBomb, _game->CorrosionBombEnabled,
            {_input->SuperWeaponTwoStart(), _input->SuperWeaponTwoPressed(), _input->SuperWeaponTwoEnd()});

    // A selected weapon can be put on cooldown from outside through StartCooldown. Operate then
    // returns early for it and no longer reaches its own reset, so the charge is dropped here.
    if (_selected && _selected->Cooldown) ResetCharge();
    if (CheckCharge(_charge)) _overlay->Blink();
}

void SuperWeaponController::Operate(SuperWeapon& weapon, bool enabled, ButtonState button) {
    if (!enabled && button.Start) _ship->ShowUpgradeRequired();
    if (!enabled || weapon.Cooldown) return;

    if (button.Start) TrySelect(weapon);
    // Without this check the idle button of the other weapon would reach the reset below and wipe
    // the charge in every frame.
    if (_selected != &weapon) return;
    if (button.Pressed) Charge();
    // Fire uses `_selected` and `_point`, so it has to come before the reset clears the selection.
    if (button.End && CheckCharge(_charge)) Fire();
    // A button that was let go during a pause shows no release.
    if (button.End || !button.Pressed) ResetCharge();
}

void SuperWeaponController::TrySelect(SuperWeapon& weapon) {
    // Shoot takes the price without checking it, so the balance is compared here. An exact match
    // is enough: 500 pays for a cost of 500.
    if (_selected || _game->Money.Value() < weapon.Cost || _game->CurrentMode.Value() != GameState::Fighting) return;
    const Vec3 point = _player->CheckSuperWeapon();
    // A zero point counts as no target, and the press then selects nothing.
    if (point == Vectors::Zero) return;

    _selected = &weapon;
    _point = point;
    _overlay->Show(point, weapon.Icon);
    _rangeIndicator->Object().SetPosition(point + Vectors::Up);
    _rangeIndicator->Object().SetActive(true);
    _rangeIndicator->OrthographicSize = weapon.Range();
    _rangeIndicator->OwnMaterial().SetTexture(ShadowTexProperty, weapon.RangeIndicator);
}

void SuperWeaponController::Charge() {
    // The cap keeps the share shown by the overlay at 1 or below. With a `_chargeTime` of 2,
    // holding for 1.5 seconds shows 0.75.
    _charge = std::min(_charge + Time::Delta(), _chargeTime);
    _overlay->Set(_charge / _chargeTime, _selected->IndicatorColor);
}

void SuperWeaponController::Fire() {
    QVAudio::PlaySfx(_fireAssistance);
    _selected->Shoot(_point);
    // Strikes in the tutorial do not count towards the achievement; those fired with no current
    // level do.
    if (!_game->Current || _game->Current->SceneToLoad != Missions::SceneName(Missions::Tutorial)) {
        QVProjectContext::Resolve<IStoreProvider>()->AddAchievementProgress("SOWER_OF_CHAOS", 1);
    }
    UsedSuperweapon = true;
}

void SuperWeaponController::ResetCharge() {
    _selected = nullptr;
    _charge = 0;
    _overlay->Hide();
    _rangeIndicator->Object().SetActive(false);
}

// A weapon that is not enabled is left out, because its StartCooldown would also show its dial.
void SuperWeaponController::StartCooldown() {
    if (_game->CorrosionBombEnabled) CorrosionBomb.StartCooldown();
    if (_game->RocketStrikeEnabled) Strike.StartCooldown();
}

REGISTER_TYPE(SuperWeaponController);

}  // namespace Quorvil
