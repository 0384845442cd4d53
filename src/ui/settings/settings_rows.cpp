/*
 * Fills the settings controls from the save manager and passes each change back to it. Setup
 * resolves the manager first, since the other steps read it, then shows the stored values and
 * subscribes to the controls. The language and quality steppers go through BeginStep, then through
 * SetLanguage or CheckQualityButtons, which update the label and the stored value together. The
 * quality level is read from the graphics engine, not from the settings.
 */
#include "ui/settings/settings_rows.h"

#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "core/localization/localization_manager.h"
#include "core/save/save_manager.h"
#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/base/enum_names.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/graphics.h"

namespace Quorvil {

namespace {

std::string_view NameOf(Language language) {
    return language == Language::ChineseSimplified ? "Chinese Simplified" : EnumName(language);
}

}  // namespace

REGISTER_TYPE(SettingsRows);

void SettingsRows::Describe(Fields& fields) {
    fields.Required("MusicSlider", _musicSlider);
    fields.Required("SfxSlider", _sfxSlider);
    fields.Required("VoiceSlider", _voiceSlider);
    fields.Required("VolumeSwitch", _volumeSwitch);
    fields.Optional("MutedVolume", _mutedVolume).Positive();
    fields.Required("Language", _language);
    fields.Required("LanguageLeft", _languageLeft);
    fields.Required("LanguageRight", _languageRight);
    fields.Required("Quality", _quality);
    fields.Required("QualityLeft", _qualityLeft);
    fields.Required("QualityRight", _qualityRight);
    fields.Required("QualityNames", _qualityNames);
    fields.Required("RotationOptions", _rotationOptions);
    fields.Required("SelectedButtonSprite", _selectedButtonSprite);
    fields.Required("NormalButtonSprite", _normalButtonSprite);
    fields.Required("SmoothToggle", _smoothToggle);
}

void SettingsRows::Setup() {
    _saveManager = QVProjectContext::Resolve<SaveManager>();
    SetupSound();
    SetupTurning();

    // Takes the same path as a step, so a stored index outside the list is wrapped and stored
    // again.
    SetLanguage(_saveManager->Settings.Language);
    _languageLeft->Clicked.Subscribe(this, [this] { StepLanguage(-1); });
    _languageRight->Clicked.Subscribe(this, [this] { StepLanguage(1); });

    CheckQualityButtons();
    _qualityLeft->Clicked.Subscribe(this, [this] { StepQuality(-1); });
    _qualityRight->Clicked.Subscribe(this, [this] { StepQuality(1); });
    // The quality name is localized, so it has to be fetched again when the language changes.
    LocalizationManager::LanguageChanged().Subscribe(this, &SettingsRows::ShowQualityName);
}

void SettingsRows::CheckQualityButtons() {
    const int level = Graphics::QualityLevel();
    ShowQualityName();
    // StepQuality adds its step without a range check and relies on these two lines: at level 0
    // the left button is disabled, at the highest level the right one.
    _qualityLeft->SetInteractable(level > 0);
    _qualityRight->SetInteractable(level < Settings::HighestQuality);
    _saveManager->SetQuality(level);
}

void SettingsRows::SetLanguage(int index) {
    const std::vector<Language>& languages = LocalizationManager::Languages();
    const int last = static_cast<int>(languages.size()) - 1;
    // With five languages, 5 becomes 0 and -1 becomes 4. The list must not be empty, as index 0 is
    // then read without a check.
    if (index > last) index = 0;
    if (index < 0) index = last;
    _language->SetText(NameOf(languages[index]));
    _saveManager->SetLanguage(index);
}

void SettingsRows::SetupSound() {
    const auto connect = [this](Slider& slider, float volume, auto listener) {
        slider.SetRange(Settings::MinVolume, 1);
        // Set before the listener is added, so showing the stored volume does not write it back.
        slider.SetValue(volume);
        slider.Changed.Subscribe(this, listener);
    };
    const Settings& settings = _saveManager->Settings;
    connect(*_musicSlider, settings.MusicVolume, [this](float volume) { _saveManager->SetMusicChannel(volume); });
    connect(*_voiceSlider, settings.VoiceVolume, [this](float volume) { _saveManager->SetVoiceChannel(volume); });
    // This slider drives the ambient volume too, which has no slider of its own here.
    connect(*_sfxSlider, settings.SfxVolume, [this](float volume) {
        _saveManager->SetSfxChannel(volume);
        _saveManager->SetAmbientVolume(volume);
    });

    // The stored flag is true while sound is on, hence the negation here and in the listener.
    _volumeSwitch->SetOn(!settings.Volume);
    _volumeSwitch->Changed.Subscribe(this, [this](bool muted) {
        _saveManager->SetMasterChannel(muted ? _mutedVolume : 1);
        _saveManager->Settings.Volume = !muted;
    });
}

void SettingsRows::SetupTurning() {
    _smoothToggle->SetOn(_saveManager->Settings.SmoothRotation);
    _smoothToggle->Changed.Subscribe(this, [this](bool on) {
        _saveManager->Settings.SmoothRotation = on;
        _saveManager->Save();
        QVAudio::PlayClick();
    });
    for (int option = 0; option < std::ssize(_rotationOptions); ++option) {
        // The option is captured by value, because the loop variable is gone by the time a button
        // is clicked.
        _rotationOptions[option]->Clicked.Subscribe(this, [this, option] { ChooseRotation(option); });
    }
    ShowRotation();
}

bool SettingsRows::BeginStep() {
    // The exchange records this frame and returns the one before it, so a second step in frame 100
    // finds 100 and is refused. Both steppers share the field, so language and quality cannot both
    // step in one frame either.
    if (std::exchange(_lastStepFrame, Time::Frame()) == Time::Frame()) return false;
    QVAudio::PlayClick();
    return true;
}

void SettingsRows::StepLanguage(int step) {
    if (BeginStep()) SetLanguage(_saveManager->Settings.Language + step);
}

void SettingsRows::StepQuality(int step) {
    if (!BeginStep()) return;
    // The level is set first because CheckQualityButtons reads it back from the engine. Listeners
    // are told last, once label, buttons and settings agree.
    Graphics::SetQualityLevel(Graphics::QualityLevel() + step);
    CheckQualityButtons();
    QualityChanged.Emit(Graphics::QualityLevel());
}

void SettingsRows::ShowQualityName() {
    // Throws if the level has no entry in the list of names.
    _quality->SetText(_qualityNames.at(Graphics::QualityLevel()).GetLocalizedText());
}

void SettingsRows::ChooseRotation(int option) {
    // Stored before ShowRotation, which reads the choice back from the settings.
    _saveManager->Settings.Rotation = option;
    QVAudio::PlayClick();
    _saveManager->Save();
    ShowRotation();
}

void SettingsRows::ShowRotation() {
    const int chosen = _saveManager->Settings.Rotation;
    for (int option = 0; option < std::ssize(_rotationOptions); ++option) {
        Image& image = _rotationOptions[option]->Object().Require<Image>();
        image.SetSprite(option == chosen ? _selectedButtonSprite : _normalButtonSprite);
    }
    _smoothToggle->Object().SetActive(chosen != Settings::SmoothTurning);
}

}  // namespace Quorvil
