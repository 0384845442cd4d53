/*
 * Stands between the settings and the loss of all saved progress. Both buttons and the back
 * request lead to the settings again, but only `Confirm` resets the save first.
 */
#include "ui/main_menu/reset_confirmation.h"

#include "core/context/qv_project_context.h"
#include "core/save/save_manager.h"
#include "engine/canvas/controls/button.h"
#include "ui/views/view_manager.h"

namespace Quorvil {

REGISTER_TYPE(ResetConfirmation);

void ResetConfirmation::Describe(Fields& fields) {
    LabelledView::Describe(fields);
    fields.Required("Confirm", _confirm);
    fields.Required("Cancel", _cancel);
}

void ResetConfirmation::SetupListeners() {
    _confirm->Clicked.Subscribe(this, &ResetConfirmation::Confirm);
    // Cancelling is the same as going back, so nothing is touched.
    _cancel->Clicked.Subscribe(this, &ResetConfirmation::OnBack);
}

void ResetConfirmation::OnBack() {
    Set(MainMenuState::Settings);
}

void ResetConfirmation::Confirm() {
    QVProjectContext::Resolve<SaveManager>()->ResetAll();
    Set(MainMenuState::Settings);
}

}  // namespace Quorvil
