#pragma once

#include "core/prelude.h"

namespace Engine {
class Renderer;
}  // namespace Engine

namespace Quorvil {

/// Turns its object about its own upright axis by the same angle in every frame, however long that is.
class SpinObject : public Component {
public:
    void Describe(Fields& fields) override;

    float Speed = 1;  ///< Degrees a frame.

private:
    void Update() override { Object().Rotate(Euler(0, Speed, 0)); }
};

/// Turns its object about its own axes.
class AutoRotate : public Component {
public:
    void Describe(Fields& fields) override;

    float Speed = 5;  ///< Degrees a second.
    bool RotateOnX = true;
    bool RotateOnY = true;
    bool RotateOnZ = true;

private:
    void Update() override;
};

/// Slides the main texture of the renderer on its object.
class ScrollUV : public Component {
public:
    void Describe(Fields& fields) override;

    bool TimeScaleIndependent = false;
    float SpeedX = 0;  ///< Texture widths a second.
    float SpeedY = 0;

private:
    void Start() override;
    void Update() override;

    Ref<Renderer> _renderer;
    float _timer = 0;
};

}  // namespace Quorvil
