#pragma once

#include <span>

#include "engine/render/gl/gl_object.h"
#include "engine/render/mesh_data.h"

namespace Engine {

/// Vertices on the graphics card, each with the number of its row in the `ObjectTable`.
class VertexStore {
public:
    VertexStore();

    /// Grows as needed, keeping the rest.
    void Write(std::uint32_t first, std::span<const Vertex> vertices, std::span<const std::int32_t> objects);
    /// Throws the old content away, so that it need not wait for the frame that still uses it.
    void Replace(std::span<const Vertex> vertices, std::span<const std::int32_t> objects);
    void Bind(GLuint indexBuffer) const;

private:
    void Grow(std::size_t capacity);
    void DeclareAttributes();

    GlVertexArray _array;
    GlBuffer _vertices;
    GlBuffer _objects;
    std::size_t _capacity = 0;
};

}  // namespace Engine
