#pragma once

#include <vector>

#include "core/prelude.h"
#include "match/upgrades/i_refresh_upgrades.h"
#include "player/i_interactable.h"

namespace Engine {
class NavCut;
class Renderer;
class Sprite;
class SpriteRenderer;
class TextBase;
}  // namespace Engine

namespace Quorvil {

class GameManager;
class TowerMenu;

/// A gate across a lane, which the player pays to close and to open. It refuses to close the last route of a spawner.
class PathBlocker : public Component, public IInteractable, public IRefreshUpgrades {
public:
    void Describe(Fields& fields) override;

    /// Opens a closed gate, or closes an open one if the creeps still have a way. Ignored while the gate is busy.
    void TryBlock();

    void OnEnter() override;
    void OnClick() override;
    void OnExit() override;
    void RefreshUpgrades() override;

    /// True from the moment it starts to close until it starts to open.
    bool IsClosed() const { return _state; }
    /// Whether it is moving, or waiting to hear if it may close.
    bool IsBusy() const { return _changingState || !_canTry; }
    /// Of one switch, with upgrades.
    int Price() const { return _realCost; }

    Ref<TextBase> Debugtext;
    Ref<Sprite> Icon;

private:
    void Start() override;
    void Update() override;
    bool IsWithinReach(const Component& viewer) const;
    bool CheckFunds() const;
    void OnRoutesChecked(bool reachable);
    /// Pays and moves, without a look at the money or the routes.
    void Set(bool state);
    void Switch() { Set(!_state); }
    Routine SwitchRoutine(bool state);
    void StartMoving(bool closing);
    Routine AnimateLocks(bool state);
    void RefreshCut();
    void ShowSelector(Color color);
    void SetLocks(float shown);
    void SetColor(Color color);

    int _cost = 50;
    float _duration = 1;                   ///< Seconds that a switch, and its animation, takes without upgrades.
    float _locksAnimationDuration = 0.5f;  ///< The last seconds of a switch.
    std::vector<Ref<Renderer>> _lamps;
    std::vector<Ref<Renderer>> _locks;
    Ref<SpriteRenderer> _selector;
    Color _selectorHoverColor{1, 1, 1, 0.47f};
    Color _selectedColor{1, 0.52f, 0, 1};
    Color _notBoughtColor = Colors::Red;  ///< The lamps of an open gate.
    Color _boughtColor = Colors::Green;   ///< Those of a closed one.
    Color _blinkColor = Colors::Yellow;
    Ref<NavCut> _block;

    Ref<GameManager> _gameManager;
    Ref<TowerMenu> _towerMenu;
    int _realCost = 0;
    float _speed = 0;  ///< Seconds that a switch takes with upgrades.

    bool _state = false;  ///< Closed.
    bool _changingState = false;
    bool _canTry = true;
    bool _hover = false;
    bool _shown = false;  ///< The tower menu is open for this gate.
};

}  // namespace Quorvil
