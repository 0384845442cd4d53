#pragma once

#include "ui/main_menu/main_menu_state.h"
#include "ui/settings/controller_labels.h"
#include "ui/settings/settings_rows.h"
#include "ui/settings/vibration_pulses.h"
#include "ui/views/labelled_view.h"

namespace Quorvil::UI::MainMenu {

/// The main menu's settings, saved when the player goes back. In data it is a `MainMenuSettingsView`.
class SettingsView : public LabelledView<MainMenuState> {
public:
    void Describe(Fields& fields) override;

    void GoBack();
    void SetRussian();
    void SetEnglish();

    Ref<Button> Back;
    Ref<Button> Controls;
    Ref<Button> Reset;

private:
    void SetupListeners() override;
    void OnHide() override { _hints.Hide(); }
    void OnBack() override { GoBack(); }

    void TestControls();
    static Routine VibrationRoutine() { return VibrationPulses(); }

    Ref<SettingsRows> _rows;
    ControllerLabels _hints;
    RoutineHandle _vibration;
};

}  // namespace Quorvil::UI::MainMenu
