#pragma once

#include "engine/base/maths.h"

namespace Engine {

/// The tangents of the angles from the line of sight to a view's edges. `Left` and `Down` are usually negative.
struct ViewTangents {
    float Left = -1.0f;
    float Right = 1.0f;
    float Down = -1.0f;
    float Up = 1.0f;
};

/// Where a view's picture goes.
struct ViewTarget {
    /// An OpenGL 2D texture with one sample a pixel, or 0 for the window. Depth and anti-aliasing are supplied.
    unsigned GlTexture = 0;
    int Width = 0;
    int Height = 0;
    /// The texture's format is not an sRGB one and its reader expects linear light.
    bool Linear = false;
};

/// One eye, or the flat screen, in the engine's own space.
struct View {
    Mat4 WorldToView() const;
    Mat4 WorldToClip() const;

    Vec3 Position{0.0f};
    Quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    ViewTangents Tangents;
    float Near = 0.05f;
    float Far = 500.0f;
    ViewTarget Target;
};

}  // namespace Engine
