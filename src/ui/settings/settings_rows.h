#pragma once

#include <vector>

#include "core/localization/localized_string.h"
#include "core/prelude.h"

namespace Engine {
class Button;
class Slider;
class Sprite;
class TextBase;
class Toggle;
}  // namespace Engine

namespace Quorvil {

class SaveManager;

/// What the settings panels of the main menu and of a level share: sound, language, quality and turning. Every change
/// is applied at once and plays its own click. Turning is saved at once; saving the rest is up to the panel.
class SettingsRows : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the stored settings and starts listening. Once, from the panel's `SetupListeners`.
    void Setup();
    /// Shows the engine's quality level and stores it in the settings.
    void CheckQualityButtons();
    /// By its index in the supported languages, which wraps round at both ends.
    void SetLanguage(int index);

    /// The player has stepped to this level.
    Signal<int> QualityChanged;

private:
    void SetupSound();
    void SetupTurning();
    /// False when a stepper has moved in this frame already.
    bool BeginStep();
    void StepLanguage(int step);
    void StepQuality(int step);
    void ShowQualityName();
    void ChooseRotation(int option);
    void ShowRotation();

    Ref<Slider> _musicSlider;
    Ref<Slider> _sfxSlider;
    Ref<Slider> _voiceSlider;
    Ref<Toggle> _volumeSwitch;    ///< On means muted.
    float _mutedVolume = 0.001f;  ///< Linear; the mixer cannot take 0.

    Ref<TextBase> _language;
    Ref<Button> _languageLeft;
    Ref<Button> _languageRight;
    Ref<TextBase> _quality;
    Ref<Button> _qualityLeft;
    Ref<Button> _qualityRight;
    std::vector<LocalizedString> _qualityNames;  ///< By level.

    std::vector<Ref<Button>> _rotationOptions;  ///< By the value of `Settings::Rotation`.
    Ref<Sprite> _selectedButtonSprite;
    Ref<Sprite> _normalButtonSprite;
    Ref<Toggle> _smoothToggle;

    Ref<SaveManager> _saveManager;
    std::int64_t _lastStepFrame = -1;
};

}  // namespace Quorvil
