#pragma once

#include "ui/level/game_ui_state.h"
#include "ui/views/labelled_view.h"

namespace Quorvil {

class GameUIController;

/// A view of the in-level panel.
class GameView : public LabelledView<GameUIState> {
public:
    /// Has the panel fade to another view.
    void Set(GameUIState state);

protected:
    /// Views are set up before the panel is registered as a service, so this is their way to it.
    GameUIController& Panel() const;
};

}  // namespace Quorvil
