#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"

namespace Engine {
class Image;
class TextBase;
}  // namespace Engine

namespace Quorvil {

class GameManager;
class ShipController;

/// The screen on the drone gun: money, the wave or the mode's goal, the base's health and the gun's energy. On a jammed
/// mission it is dark but for short flashes, some of them noise.
class GunDisplay : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(ShipController& gun, GameManager& game);

    bool IsGlitching() const { return _glitch; }
    /// Makes the energy bar glow with a charge from 0 to 1.
    void ShowCharge(float share) { _charge = share; }
    void BlinkUpgradeRequired();

    // Of these three, only the one for the level's mode is switched on.
    Ref<TextBase> Wave;
    Ref<TextBase> HackProgress;
    Ref<TextBase> FarmProgress;
    Ref<TextBase> Money;
    Color InsufficientFundsColor = Colors::Red;

    Ref<Image> CooldownBar;  ///< The energy.
    Color EmissionColor;
    Color OverheatColor = Colors::Red;
    float MinEmission = 1;
    float MaxEmission = 3;

    Ref<Image> HealthBar;
    Ref<Image> HealthBackground;  ///< Trails behind the health bar, to show what was lately lost.
    Ref<Image> HealEffect;        ///< Shown when the base repairs itself.
    Color FullHpColor = Colors::Blue;
    Color LowHpColor = Colors::Red;

    Ref<TextBase> UpgradeRequired;           ///< Blinks; its parent is the whole notice.
    float UpgradeRequiredBlinkDuration = 3;  ///< Seconds.
    int BlinkCount = 1;

    Ref<TextBase> DroneDebugText;

private:
    void LateUpdate() override;
    void ShowOnly(const TextBase& goal);
    void ShowValues();
    void ShowHealth(float share);
    Routine BlinkMoney();
    Routine Glitch();
    void ShowNoise();
    std::string NoiseText();

    Ref<SceneObject> _root;
    bool _glitch = false;
    std::string _charactersSet = "qwertyuiopasdfghjklzxcvbnm1234567890";
    int _indicatorsLength = 4;              ///< Characters in a text of noise.
    float _chanceToShowCorrectData = 0.5f;  ///< A roll must beat this, so higher means more noise.
    float _maxEnabledTime = 0.3f;           ///< The most seconds of a flash,
    float _maxInterval = 1;                 ///< of the dark between two,
    float _maxLargeInterval = 1;            ///< and of the longer dark after each `_littleCyclesCount` of them.
    int _littleCyclesCount = 5;

    Ref<ShipController> _gun;
    Ref<GameManager> _game;
    float _charge = 0;
    RandomStream _random;
    RoutineHandle _moneyBlink;
    Tween _noticeBlink;
};

}  // namespace Quorvil
