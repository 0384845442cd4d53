/*
 * Offers two answers and runs the callback that Setup stored for the chosen one, after hiding the
 * view. Going back hides it without running either.
 */
#include "ui/upgrades/sp_reset_confirmation.h"

#include "core/audio/qv_audio.h"
#include "engine/assets/fields.h"
#include "engine/canvas/controls/button.h"

namespace Quorvil {

REGISTER_TYPE(SPResetConfirmation);

void SPResetConfirmation::Describe(Fields& fields) {
    fields.Required("Confirm", _confirm);
    fields.Required("Cancel", _cancel);
}

void SPResetConfirmation::Setup(Action callback, Action cancelCallback) {
    _callback = std::move(callback);
    _cancelCallback = std::move(cancelCallback);
}

void SPResetConfirmation::SetupListeners() {
    _confirm->Clicked.Subscribe(this, [this] { Answer(_callback); });
    _cancel->Clicked.Subscribe(this, [this] { Answer(_cancelCallback); });
}

void SPResetConfirmation::Answer(const Action& action) {
    Hide();
    QVAudio::PlayClick();
    // Calling an empty std::function would throw, and Setup accepts empty ones.
    if (action) action();
}

}  // namespace Quorvil
