#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

Mat4 View::WorldToView() const {
    const Quat inverse = glm::conjugate(Rotation);
    return Compose(inverse * -Position, inverse, Vectors::One);
}

Mat4 View::WorldToClip() const {
    const Vec4 edges = Vec4(Tangents.Left, Tangents.Right, Tangents.Down, Tangents.Up) * Near;
    Mat4 projection = glm::frustumRH_NO(edges.x, edges.y, edges.z, edges.w, Near, Far);
    projection[2] = -projection[2];  // OpenGL looks along -Z, and the engine along +Z.
    return projection * WorldToView();
}

}  // namespace Engine
