#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/view.h"

namespace Engine {

/// Supplies a view's target with depth and anti-aliasing, and copies pictures out of targets.
/// Shaders write sRGB values themselves, so OpenGL's own conversion stays off throughout.
class ViewBuffers {
public:
    /// Binds what to draw into and clears it.
    void Begin(const ViewTarget& target, int samples, const Color& background);
    /// Brings the picture into the target.
    void End(const ViewTarget& target);

    void CopyToWindow(const ViewTarget& source, int width, int height);
    Bitmap Read(const ViewTarget& target);

private:
    struct Shape {
        int Width = 0;
        int Height = 0;
        int Samples = 0;  ///< 0 without anti-aliasing.
        GLint Format = 0;

        bool operator==(const Shape&) const = default;
    };

    void Allocate(const Shape& shape);
    void BindTarget(GLenum binding, const ViewTarget& target);

    Shape _shape;
    GlRenderbuffer _color;
    GlRenderbuffer _depth;
    GlFramebuffer _drawing;
    GlFramebuffer _target;
};

}  // namespace Engine
