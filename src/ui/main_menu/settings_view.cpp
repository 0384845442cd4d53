/*
 * Joins the shared settings rows to the main menu's panels. Leaving for the main panel saves the
 * settings, and a reset goes through its own confirmation panel first. The controls button labels
 * the controllers and shakes them, or opens the list of keys on a flat screen.
 */
#include "ui/main_menu/settings_view.h"

#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "core/localization/localization_manager.h"
#include "core/save/save_manager.h"
#include "engine/canvas/controls/button.h"
#include "ui/views/view_manager.h"

namespace Quorvil::UI::MainMenu {

// The level's pause menu registers a `SettingsView` too, so this one needs a name of its own in
// the data.
REGISTER_TYPE_AS(SettingsView, MainMenuSettingsView);

void SettingsView::Describe(Fields& fields) {
    LabelledView::Describe(fields);
    fields.Required("Rows", _rows);
    fields.Required("Back", Back);
    fields.Required("Controls", Controls);
    fields.Required("Reset", Reset);
}

void SettingsView::SetupListeners() {
    Back->Clicked.Subscribe(this, &SettingsView::GoBack);
    Controls->Clicked.Subscribe(this, &SettingsView::TestControls);
    Reset->Clicked.Subscribe(this, [this] { Set(MainMenuState::ConfirmReset); });
    _rows->Setup();
}

void SettingsView::GoBack() {
    Set(MainMenuState::Main);
    QVProjectContext::Resolve<SaveManager>()->Save();
}

void SettingsView::SetRussian() {
    LocalizationManager::SetCurrentLanguage(Language::Russian);
}

void SettingsView::SetEnglish() {
    LocalizationManager::SetCurrentLanguage(Language::English);
}

void SettingsView::TestControls() {
    QVAudio::PlayClick();
    // A flat screen has no controllers to label or shake, so it gets the list of keys.
    if (QVProjectContext::IsNonVREnabled()) return Set(MainMenuState::Controls);
    _hints.Show();
    // Further presses during a trial do not start a second one on top of it. The labels stay until
    // the panel is hidden.
    if (!_vibration.IsRunning()) _vibration = Run(VibrationRoutine());
}

}  // namespace Quorvil::UI::MainMenu
