#pragma once

#include "ui/level/game_view.h"
#include "ui/settings/controller_labels.h"
#include "ui/settings/vibration_pulses.h"

namespace Engine {
class Button;
class Slider;
class Toggle;
}  // namespace Engine

namespace Quorvil {

class SaveManager;
class SettingsRows;

/// The settings of the pause menu: the shared rows, and with them the ways of moving and the head's height.
class SettingsView : public GameView {
public:
    void Describe(Fields& fields) override;
    /// A longer trial of the motors than the controls button gives.
    static Routine VibrationRoutine() { return VibrationPulses(); }

    Ref<Slider> HeightSlider;
    Ref<Toggle> TeleportButton;
    Ref<Toggle> ContinuousButton;

private:
    void SetupListeners() override;
    void OnShow() override;
    void OnHide() override { _labels.Hide(); }
    void OnBack() override;
    void ApplyQuality();
    void SetupMovementToggle(Toggle& toggle, bool& setting);
    void RefreshMovementButtons();
    void SetupHeight();
    void OnHeightChanged(float height);
    void ShowControls();

    Ref<SettingsRows> _rows;
    Ref<Button> _back;
    Ref<Button> _controls;

    Ref<SaveManager> _saveManager;
    ControllerLabels _labels;
};

}  // namespace Quorvil
