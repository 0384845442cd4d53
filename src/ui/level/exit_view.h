#pragma once

#include <functional>

#include "ui/level/game_view.h"

namespace Engine {
class Button;
}

namespace Quorvil {

/// Asks whether the player really wants to give up this attempt.
class ExitView : public GameView {
public:
    void Describe(Fields& fields) override;
    /// What "yes" does, in place of what it did before.
    void SetConfirmation(std::function<void()> callback);

private:
    void SetupListeners() override;
    void OnBack() override;

    Ref<Button> _confirm;
    Ref<Button> _cancel;
};

}  // namespace Quorvil
