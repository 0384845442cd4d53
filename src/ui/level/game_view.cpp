/*
 * Gives level views their state change and typed access to the panel.
 */
#include "ui/level/game_view.h"

#include "ui/level/game_ui_controller.h"

namespace Quorvil {

void GameView::Set(GameUIState state) {
    LabelledView::Set(state);
}

GameUIController& GameView::Panel() const {
    // Throws std::bad_cast if the controller is of another type.
    return dynamic_cast<GameUIController&>(*Controller);
}

}  // namespace Quorvil
