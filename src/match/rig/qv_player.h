#pragma once

#include <functional>
#include <vector>

#include "match/rig/qv_player_interaction.h"
#include "match/rig/qv_player_movement.h"
#include "player/base_player.h"

namespace Engine {
class OffScreenIndicator;
class Renderer;
}  // namespace Engine

namespace Quorvil {

class ControllerHints;
class GameManager;
class GameUIController;
class ShipController;

/// The rig of a level. The primary hand, the "ship" hand, carries the drone gun; the other one selects.
///
/// What it shows in each mode, and its fades, are in qv_player_modes.cpp.
class QVPlayer : public BasePlayer {
public:
    void Describe(Fields& fields) override;
    bool Paused() const override;

    /// In UI mode the drone gun gives way to the controller: it is hidden, or else see-through.
    void SwitchMode(bool ui, bool transparentDrone);
    bool IsInUIMode() const { return _mode.Ui; }

    /// Darkens the view to `amount`, or clears it, in real time; a newer fade drops this one with its `runAfter`.
    /// An `amount` of 1, either way, also takes away the lasers and the off-screen markers.
    void Fade(bool toBlack, float amount, std::function<void()> runAfter = {});
    void SetFade(bool toBlack);
    float FadeAlpha() const { return _fadeAlpha; }

    void SetHints(bool state);
    bool HintsEnabled() const { return _hintsEnabled; }
    /// Raises the head and hands by that many metres.
    void SetHeight(float t);
    /// The saved height, or the one of a first start when that says that none was ever set.
    float HeightOrDefault(float saved) const;
    /// The ground that the ship hand points at, or the zero vector.
    Vec3 CheckSuperWeapon() const;
    void ShowConnection();

    ControllerLine& ShipLine() const { return PrimaryHand() ? *RightLine : *LeftLine; }
    ControllerLine& SelectLine() const { return PrimaryHand() ? *LeftLine : *RightLine; }
    XRControllerModel& ShipModel() const { return PrimaryHand() ? *RightModel : *LeftModel; }
    XRControllerModel& SelectModel() const { return PrimaryHand() ? *LeftModel : *RightModel; }
    /// The hand, not the gun.
    SceneObject& ShipController() const;
    SceneObject& SelectController() const;
    Quorvil::ShipController& Ship() const { return *_ship; }

    float SmoothRotationDuration = 0.5f;  ///< Of an animated snap turn.
    float SmoothRotationSpeed = 25;       ///< Degrees a second, at full tilt.
    float MaxHeadHeight = 0.3f;
    float MinHeadHeight = 1;
    LayerMask GroundMask;
    QVPlayerInteraction Interaction;

private:
    struct Mode {
        bool Ui = true;
        bool TransparentDrone = false;
    };

    void Start() override;
    void Update() override;
    void InitNonVR() override;

    void Initialize(bool vr);
    void InitializeHeadset();
    void Subscribe();
    void ShowLines();
    void ShowDrone();
    Routine FadeTo(float target, std::function<void()> runAfter);
    void SetFadeAlpha(float alpha);

    void OnEnterBuildMode();
    void OnPauseEnter();
    void OnPauseExit();
    void OnFocus(bool focus);

    Vec3 _droneOffsetFromCamera{0.18f, -0.08f, 0.3f};
    Ref<Renderer> _fader;
    float _fadeDuration = 1.5f;
    QVPlayerMovement _movement;
    Color _uiColor = Colors::White;
    Color _laseBuildColor = Colors::Blue;
    Color _laserFightColor = Colors::Red;
    Ref<Quorvil::ShipController> _ship;
    Ref<SceneObject> _shipLaserPoint;
    Ref<SceneObject> _connectionSprite;
    Ref<SceneObject> _headRoot;
    Ref<SceneObject> _visor;  ///< What is fixed to the view, and hidden in a pause.

    Ref<GameManager> _game;
    Ref<GameUIController> _gameUI;
    Ref<OffScreenIndicator> _indicator;
    std::vector<Ref<ControllerHints>> _hints;
    RoutineHandle _fadeRoutine;
    float _fadeAlpha = 0;
    Mode _mode;
    Mode _modeBeforePause;
    bool _hintsEnabled = false;
    bool _init = false;
};

}  // namespace Quorvil
