#pragma once

#include "ui/level/game_view.h"

namespace Engine {
class Button;
class Image;
class Slider;
}  // namespace Engine

namespace Quorvil {

class GameManager;
class MoneyOverlay;
struct WaveBonus;
enum class GameState;

/// What the panel shows during play: the button that starts a wave, and how much of the early-start bonus is left.
class HUDView : public GameView {
public:
    void Describe(Fields& fields) override;
    /// Draws the eye to the start button, until the next cooldown begins.
    void Blink() { _blinking = true; }

    /// Keeps the start button from following the game's state. Read once, when the view is set up.
    bool ManualControl = false;

private:
    void Initialize() override;
    void SetupListeners() override;
    void OnShow() override;
    void Update() override;
    void OnStartClicked();
    void OnModeChanged(GameState mode);
    void OnWaveBonus(const WaveBonus& bonus);
    void OnCooldown(float share);
    bool InvitesToStart() const;

    Ref<Button> _startWave;
    Ref<SceneObject> _particles;
    Ref<Image> _spawnCooldown;
    Ref<MoneyOverlay> _money;
    Ref<Slider> _hackProgress;
    float _startBlinkAt = 0.3f;   ///< A share of the cooldown.
    float _blinkDuration = 0.3f;  ///< Seconds of game time each way.

    Ref<GameManager> _gameManager;
    Ref<Image> _waveImage;
    Color _startColor;
    bool _blinking = false;
};

}  // namespace Quorvil
