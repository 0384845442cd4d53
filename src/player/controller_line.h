#pragma once

#include "core/prelude.h"

namespace Engine {
class LineRenderer;
class SpriteRenderer;
class Texture;
}  // namespace Engine

namespace Quorvil {

class XRControllerModel;

/// A hand's laser, a short line from the controller towards the reticle. On a flat screen there is only the reticle,
/// which is then the crosshair.
class ControllerLine : public Component {
public:
    void Describe(Fields& fields) override;

    /// The reticle goes off with the line only if `hideReticle`.
    void SetActive(bool state, bool hideReticle);
    void SetColor(Color color);
    /// The zero vector stands for no hit.
    void SetReticlePosition(Vec3 position);
    /// Over a panel the reticle is a dot, which leaves the words under it readable.
    void SetOverPanel(bool overPanel);
    /// With nothing, the line starts at the controller again.
    void SetFrom(SceneObject* origin) { _currentOrigin = origin; }
    SceneObject& CurrentOrigin() const;

    void FadeOut();
    void FadeIn(Color color);

    /// Its scale is kept at its distance from the eye, so that it always looks the same size.
    Ref<SceneObject> Reticle;

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    Routine FadeTo(Color start, Color end);

    float _length = 2;
    float _reticleDistance = 10;  ///< When nothing is hit.
    float _startOffset = 0.05f;
    float _minLineLength = 0.2f;
    float _maxLineLength = 1.5f;
    float _startAlpha = 0.2f;
    float _endAlpha = 0;
    bool _disabled = false;

    Ref<Texture> _panelReticle;
    Ref<Texture> _worldReticle;
    Ref<SpriteRenderer> _reticleSprite;
    Ref<LineRenderer> _line;
    Ref<XRControllerModel> _model;
    Ref<SceneObject> _currentOrigin;
    Subscription _fadeOuts;
};

}  // namespace Quorvil
