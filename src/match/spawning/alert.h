#pragma once

#include "core/prelude.h"

namespace Engine {
class Renderer;
}

namespace Quorvil {

/// `Disabled` announces creeps for the next wave only.
enum class AlertState { Hidden, Active, Disabled };

/// The sign and the beam of light over a spawner.
class Alert : public Component {
public:
    void Describe(Fields& fields) override;

    void ForceEnable();
    void ForceDisable();

    // Each of these replaces the fade that is running.
    void Enable(bool resetColor);
    void Disable(bool resetColor);
    void ToActive(bool skipFirstFade);
    void ToInactive(bool skipFirstFade);

    AlertState State = AlertState::Hidden;  ///< Where the running fade is heading.

private:
    void Awake() override;

    void Begin(AlertState state, Routine routine);
    Routine Appear(bool resetColor);
    Routine Vanish(bool resetColor);
    Routine Switch(bool toActive, bool skipFirstFade);
    Routine Fade(float from, float to);
    void SetVisibleShare(float share);
    void SetColor(Color color);

    Ref<Renderer> _alertIcon;
    Ref<SceneObject> _beam;
    Color _normalColor;  ///< The material's own.
    Color _disabledColor;
    float _fadeDuration = 1;
    RoutineHandle _routine;
};

}  // namespace Quorvil
