/*
 * A pause page whose back button returns to the settings state with a click sound.
 */
#include "ui/level/controls_pause_view.h"

#include "core/audio/qv_audio.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/controls/button.h"

namespace Quorvil {

REGISTER_TYPE(ControlsPauseView);

void ControlsPauseView::Describe(Fields& fields) {
    // Reads the fields of the base view too, which would otherwise be left out.
    GameView::Describe(fields);
    fields.Required("Back", Back);
}

void ControlsPauseView::SetupListeners() {
    Back->Clicked.Subscribe(this, &ControlsPauseView::OnBack);
}

void ControlsPauseView::OnBack() {
    Set(GameUIState::Settings);
    QVAudio::PlayClick();
}

}  // namespace Quorvil
