#pragma once

#include "ui/main_menu/main_menu_state.h"
#include "ui/views/labelled_view.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Quorvil {

/// Asks before all progress is erased.
class ResetConfirmation : public LabelledView<MainMenuState> {
public:
    void Describe(Fields& fields) override;

private:
    void SetupListeners() override;
    void OnBack() override;

    void Confirm();

    Ref<Button> _confirm;
    Ref<Button> _cancel;
};

}  // namespace Quorvil
