/*
 * Turns the select hand's ray into enter, exit and click calls on interactables. Update hovers
 * before it looks at the button, so Click acts on what was found in the same frame.
 * `_openInteractable` holds the last one clicked, and a click at nothing has an effect only while
 * it is set. Setup must run before Update, which uses its references unchecked.
 */
#include "match/rig/qv_player_interaction.h"

#include "core/context/qv_scene_context.h"
#include "core/routines/coroutine_runner.h"
#include "engine/assets/fields.h"
#include "engine/canvas/events/event_system.h"
#include "engine/physics/physics.h"
#include "match/game_manager.h"
#include "match/pads/platform.h"
#include "match/rig/qv_player.h"
#include "player/i_interactable.h"
#include "ui/towers/tower_menu.h"

namespace Quorvil {
namespace {

constexpr float CloseDelay = 0.5f;

}  // namespace

void QVPlayerInteraction::Describe(Fields& fields) {
    fields.Required("InteractionMask", _interactionMask);
}

void QVPlayerInteraction::Setup(IInput& input) {
    _input = &input;
    _player = QVSceneContext::Resolve<QVPlayer>();
    _game = QVSceneContext::Resolve<GameManager>();
    _towerMenu = QVSceneContext::Resolve<TowerMenu>();
}

void QVPlayerInteraction::Update() {
    if (_game->Paused || !_game->IsInPlay()) return;
    Hover();
    // While the event system has a selected object, the release is left to the UI and does not
    // also click the world behind it.
    if (_input->SelectUp() && !EventSystem::Selected()) Click();
}

void QVPlayerInteraction::Hover() {
    const auto hit = Physics::Raycast(_player->SelectController().ForwardRay(), Infinity, _interactionMask);
    IInteractable* hovered = hit ? hit->Object().GetInParents<IInteractable>() : nullptr;
    // Enter and exit mark changes only, so resting the laser on one object calls neither again.
    if (hovered == _interactable) return;

    if (_interactable) _interactable->OnExit();
    _interactable = hovered;
    if (hovered) hovered->OnEnter();
}

void QVPlayerInteraction::Click() {
    if (_interactable) {
        if (_openInteractable) Exit();
        _openInteractable = _interactable;
        _interactable->OnClick();
    } else if (_openInteractable) {
        CoroutineRunner::RunIn(
            this, CloseDelay, [this] { Close(); }, true);
    }
}

void QVPlayerInteraction::Close() {
    _towerMenu->Hide();
    Exit();
    _openInteractable = nullptr;
}

void QVPlayerInteraction::Exit() {
    // The cast gives null for other interactables and for none at all, so this acts on pads alone.
    if (auto* pad = dynamic_cast<Platform*>(_interactable.Get())) pad->HideRangeIndicator();
}

}  // namespace Quorvil
