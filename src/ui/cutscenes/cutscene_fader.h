#pragma once

#include "core/prelude.h"

namespace Engine {
class TextBase;
}  // namespace Engine

namespace Quorvil {

class VRFader;

/// Blacks a cutscene out, with a notice, while the player's head is away from the spot that it is staged for.
class CutsceneFader : public Component {
public:
    void Describe(Fields& fields) override;

    Routine Fade(bool toBlack);

private:
    void Start() override { Run(SetUp()); }
    void Update() override;

    Routine SetUp();
    void ShowLevel(float level);
    void DrawUnderNotice();

    Ref<SceneObject> _trackingSpace;
    Ref<SceneObject> _camera;
    Ref<SceneObject> _textTransform;
    float _threshold = 0.1f;  ///< Metres either side of `_fadeDistance` within which nothing changes.
    float _fadeDistance = 0.3f;
    float _fadeDuration = 0.3f;

    Ref<VRFader> _fader;  ///< Nothing until set up.
    Ref<TextBase> _text;
    Color _startColor;
    RoutineHandle _fadeRoutine;
    bool _prevShow = false;
};

}  // namespace Quorvil
