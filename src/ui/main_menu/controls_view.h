#pragma once

#include "ui/main_menu/main_menu_state.h"
#include "ui/settings/controller_labels.h"
#include "ui/views/labelled_view.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Quorvil {

/// Explains the controls, and labels the controllers' buttons while it is open.
class ControlsView : public LabelledView<MainMenuState> {
public:
    void Describe(Fields& fields) override;
    void GoBack();

    Ref<Button> Back;

private:
    void SetupListeners() override;
    void OnShow() override { _hints.Show(); }
    void OnHide() override { _hints.Hide(); }
    void OnBack() override { GoBack(); }

    ControllerLabels _hints;
};

}  // namespace Quorvil
