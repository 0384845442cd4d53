/*
 * Takes the player from the list of controls back to the settings, the panel that opens it, with a
 * click on the way.
 */
#include "ui/main_menu/controls_view.h"

#include "core/audio/qv_audio.h"
#include "engine/canvas/controls/button.h"
#include "ui/views/view_manager.h"

namespace Quorvil {

REGISTER_TYPE(ControlsView);

void ControlsView::Describe(Fields& fields) {
    LabelledView::Describe(fields);
    fields.Required("Back", Back);
}

void ControlsView::SetupListeners() {
    Back->Clicked.Subscribe(this, &ControlsView::GoBack);
}

void ControlsView::GoBack() {
    Set(MainMenuState::Settings);
    QVAudio::PlayClick();
}

}  // namespace Quorvil
