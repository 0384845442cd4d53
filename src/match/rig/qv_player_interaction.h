#pragma once

#include "core/prelude.h"

namespace Quorvil {

class GameManager;
class IInput;
class IInteractable;
class QVPlayer;
class TowerMenu;

/// Hovers and clicks pads, gates and miners with the selection laser, and closes the tower menu on a click at nothing.
class QVPlayerInteraction : public Tracked {
public:
    void Describe(Fields& fields);

    void Setup(IInput& input);
    void Update();
    /// Hides the range of the pad under the laser.
    void Exit();

    /// What is under the laser, or nothing.
    IInteractable* Interactable() const { return _interactable; }

private:
    void Hover();
    void Click();
    void Close();

    LayerMask _interactionMask;

    Ref<IInteractable> _interactable;
    Ref<IInteractable> _openInteractable;  ///< Clicked last, so its menu may be open.
    Ref<GameManager> _game;
    Ref<TowerMenu> _towerMenu;
    Ref<QVPlayer> _player;
    Ref<IInput> _input;
};

}  // namespace Quorvil
