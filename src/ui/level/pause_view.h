#pragma once

#include <functional>

#include "ui/level/game_view.h"

namespace Engine {
class Button;
}

namespace Quorvil {

/// The pause menu.
class PauseView : public GameView {
public:
    void Describe(Fields& fields) override;

private:
    void SetupListeners() override;
    void OnBack() override;
    /// Asks first. `delay` is in real seconds after the fade, since the game stays paused to the end.
    void OfferToLeave(float delay, std::function<void()> changeScene);
    void StopCreeps();

    Ref<Button> _play;
    Ref<Button> _settings;
    Ref<Button> _restart;
    Ref<Button> _exit;
};

}  // namespace Quorvil
