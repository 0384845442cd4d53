#pragma once

#include "core/prelude.h"

namespace Engine {
class AudioSource;
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Quorvil {

class UIPlayer;

/// Fades a cutscene in, holds it while the headset has no focus, and skips it when any button is held.
class CutsceneHandler : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<AudioSource> Music;
    Ref<AudioSource> Voice;
    Ref<SceneObject> LoadOnEnable;  ///< Leaves the scene when it is activated.

private:
    void Start() override;
    void Update() override;

    void OnFocus(bool focus);

    Ref<Image> _fill;
    float _fillSpeedMultiplier = 1;  ///< The share of the ring that fills in a second.
    Ref<CanvasGroup> _skipGroup;

    float _skipT = 0;
    bool _skip = false;
    Ref<UIPlayer> _player;
};

}  // namespace Quorvil
