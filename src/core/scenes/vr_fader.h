#pragma once

#include <memory>

#include "core/routines/singleton.h"

namespace Engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Quorvil {

/// Fades a menu or cutscene to black and back, in scaled time, with a quad in front of the camera that it sits on.
class VRFader : public Singleton<VRFader> {
public:
    VRFader();
    ~VRFader() override;

    /// Raises the project's `FadeOutStarted` as it begins.
    static void FadeOut();
    static void FadeIn();
    static float FadeDuration() { return Instance()->fadeTime; }

    void Describe(Fields& fields) override;

    /// Takes `fadeTime` and leaves the quad shown. From the start of a fade to black, nothing can be clicked.
    Routine Fade(float startAlpha, float endAlpha);
    /// Hides the quad at the end, whatever `endAlpha` is.
    Routine Fade(float startAlpha, float endAlpha, float duration);

    /// Shows the quad too.
    void SetFadeLevel(float level);
    void SetUIFade(float level);
    void FadeOutTest() { Run(Fade(0, 1)); }
    void OnLevelFinishedLoading(int level) { Run(Fade(1, 0)); }

    float CurrentAlpha() const { return _currentAlpha; }
    float UIFadeAlpha() const { return _uiFadeAlpha; }
    MeshRenderer& FadeRenderer() const { return *_renderer; }

    float fadeTime = 2;
    Color fadeColor{0.01f, 0.01f, 0.01f, 1};
    bool fadeOnStart = true;
    int renderQueue = 5000;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    /// Lets the next scene's fader become the instance.
    void OnDestroy() override;

    void Paint(float alpha);

    std::unique_ptr<Material> _material;
    std::unique_ptr<Mesh> _quad;
    Ref<MeshRenderer> _renderer;
    float _currentAlpha = 0;
    float _uiFadeAlpha = 0;
};

}  // namespace Quorvil
