/*
 * Runs the caller's latest callback on confirm, and returns to the pause view on cancel or back.
 */
#include "ui/level/exit_view.h"

#include "core/audio/qv_audio.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/controls/button.h"
#include "ui/level/game_ui_controller.h"

namespace Quorvil {

REGISTER_TYPE(ExitView);

void ExitView::Describe(Fields& fields) {
    GameView::Describe(fields);
    fields.Required("Confirm", _confirm);
    fields.Required("Cancel", _cancel);
}

void ExitView::SetConfirmation(std::function<void()> callback) {
    // Subscribing adds a listener, so without this an earlier callback would run too.
    _confirm->Clicked.Clear();
    _confirm->Clicked.Subscribe(this, std::move(callback));
}

void ExitView::SetupListeners() {
    _cancel->Clicked.Subscribe(this, [this] {
        QVAudio::PlayClick();
        OnBack();
    });
}

void ExitView::OnBack() {
    // A panel that is leaving must not change its view.
    if (!Panel().IsLeaving()) Set(GameUIState::Pause);
}

}  // namespace Quorvil
