/*
 * Binds the pause menu's settings to the save manager's data and applies them to the running
 * scene. `SetupListeners` fetches the save manager first, because the quality, movement and height
 * steps all read from it. After that each change follows the same course: the handler updates the
 * stored setting, applies it where the scene needs it, and saves. Quality is also applied again
 * whenever the panel is shown.
 */
#include "ui/level/settings_view.h"

#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/input/i_input.h"
#include "core/save/save_manager.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "match/rig/qv_player.h"
#include "player/camera_effects_controller.h"
#include "ui/settings/settings_rows.h"

namespace Quorvil {

namespace {

constexpr float HeightSnap = 0.07f;  ///< Metres within which the slider snaps to no offset.
constexpr float VibrationSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(SettingsView);

void SettingsView::Describe(Fields& fields) {
    GameView::Describe(fields);
    fields.Required("Rows", _rows);
    fields.Required("HeightSlider", HeightSlider);
    fields.Required("TeleportButton", TeleportButton);
    fields.Required("ContinuousButton", ContinuousButton);
    fields.Required("Back", _back);
    fields.Required("Controls", _controls);
}

void SettingsView::SetupListeners() {
    _saveManager = QVProjectContext::Resolve<SaveManager>();
    _back->Clicked.Subscribe(this, &SettingsView::OnBack);
    _controls->Clicked.Subscribe(this, &SettingsView::ShowControls);

    _rows->Setup();
    QVAudio::PlayClick();  // The rows have just set the language.
    ApplyQuality();
    _rows->QualityChanged.Subscribe(this, [this] {
        ApplyQuality();
        _saveManager->Save();
    });

    SetupMovementToggle(*TeleportButton, _saveManager->Settings.Teleport);
    SetupMovementToggle(*ContinuousButton, _saveManager->Settings.Move);
    // Reads both toggles, so it has to wait until each has been given its saved state.
    RefreshMovementButtons();
    SetupHeight();
}

void SettingsView::OnShow() {
    _rows->CheckQualityButtons();
    ApplyQuality();
}

void SettingsView::OnBack() {
    Set(GameUIState::Pause);
    _saveManager->Save();
}

void SettingsView::ApplyQuality() {
    // A scene may have no effects controller, and then the quality is only stored.
    if (auto* effects = QVSceneContext::Resolve<CameraEffectsController>())
        effects->SetQuality(_saveManager->Quality(), false);
}

// The listener keeps a reference to `setting`, so the settings must stay where they are in memory
// for as long as the toggle can change. The saved state is set before subscribing, so that filling
// in the toggle does not count as a press, with its click and its save.
void SettingsView::SetupMovementToggle(Toggle& toggle, bool& setting) {
    toggle.SetOn(setting);
    toggle.Changed.Subscribe(this, [this, &setting](bool on) {
        setting = on;
        _saveManager->Save();
        RefreshMovementButtons();
        QVAudio::PlayClick();
    });
}

// Each toggle can be pressed only while the other is on. With teleport on and continuous off, the
// teleport toggle is locked and the continuous one is free; with both off, teleport is switched on
// first.
void SettingsView::RefreshMovementButtons() {
    if (!TeleportButton->IsOn() && !ContinuousButton->IsOn()) TeleportButton->SetOn(true);
    // The last way of moving cannot be switched off.
    ContinuousButton->SetInteractable(TeleportButton->IsOn());
    TeleportButton->SetInteractable(ContinuousButton->IsOn());
}

void SettingsView::SetupHeight() {
    const QVPlayer& player = *Ref(QVSceneContext::Resolve<QVPlayer>());
    Settings& settings = _saveManager->Settings;
    // The player may replace the saved height with a default. It is written back only when it
    // differs, which spares a save at every setup.
    if (const float height = player.HeightOrDefault(settings.Height); height != settings.Height) {
        settings.Height = height;
        _saveManager->Save();
    }
    HeightSlider->SetRange(player.MinHeadHeight, player.MaxHeadHeight);
    HeightSlider->SetValue(settings.Height);
    // Subscribed last, so that setting the range and the saved value is not taken for a change by
    // the player.
    HeightSlider->Changed.Subscribe(this, &SettingsView::OnHeightChanged);
}

// Snaps small offsets to exactly zero and moves the slider along: 0.05 becomes 0, while 0.08 is
// kept.
void SettingsView::OnHeightChanged(float height) {
    if (std::abs(height) < HeightSnap) {
        height = 0;
        HeightSlider->SetValue(0);
    }
    // Dragging about inside the snap zone gives 0 again and again. Only the first is applied and
    // saved.
    if (height == _saveManager->Settings.Height) return;
    QVSceneContext::Resolve<QVPlayer>()->SetHeight(height);
    _saveManager->Settings.Height = height;
    _saveManager->Save();
}

void SettingsView::ShowControls() {
    QVAudio::PlayClick();
    // A flat screen has no controllers to label or shake, so it gets the list of keys.
    if (QVProjectContext::IsNonVREnabled()) return Set(GameUIState::Controls);

    _labels.Show();
    // An impulse goes to one hand at a time, so each controller gets its own.
    for (const bool rightHand : {true, false}) {
        QVProjectContext::Resolve<IInput>()->StartVibrationImpulse(1, 1, VibrationSeconds, rightHand);
    }
}

}  // namespace Quorvil
