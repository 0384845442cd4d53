#pragma once

#include "ui/level/game_view.h"
#include "ui/settings/controller_labels.h"

namespace Engine {
class Button;
}

namespace Quorvil {

/// Labels the controllers' buttons while it is open.
class ControlsPauseView : public GameView {
public:
    void Describe(Fields& fields) override;

    Ref<Button> Back;

private:
    void SetupListeners() override;
    void OnShow() override { _labels.Show(); }
    void OnHide() override { _labels.Hide(); }
    void OnBack() override;

    ControllerLabels _labels;
};

}  // namespace Quorvil
