/*
 * Keeps vertices and their object rows in two parallel buffers, where the same index in both
 * belongs to the same vertex. `Write` fills a range and enlarges both buffers first if it does not
 * fit, while `Replace` gives both new content outright. `_capacity` counts vertices rather than
 * bytes and holds for both buffers, so they must always change size together.
 */
#include "engine/render/gl/vertex_store.h"

#include <cstddef>

namespace Engine {
namespace {

constexpr std::size_t LeastCapacity = 1 << 16;

// A buffer cannot be resized in place without losing its content, so the old bytes are copied into
// a new one on the card itself. The copy targets leave the vertex array's bindings alone.
GlBuffer Enlarged(const GlBuffer& old, std::size_t oldBytes, std::size_t bytes) {
    GlBuffer buffer;
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STATIC_DRAW);
    if (oldBytes > 0) {
        glBindBuffer(GL_COPY_READ_BUFFER, old);
        glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0, static_cast<GLsizeiptr>(oldBytes));
    }
    return buffer;
}

template <class T>
void WriteInto(GLuint buffer, std::size_t first, std::span<const T> values) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferSubData(GL_ARRAY_BUFFER, first * sizeof(T), values.size_bytes(), values.data());
}

template <class T>
void ReplaceIn(GLuint buffer, std::span<const T> values) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, values.size_bytes(), values.data(), GL_STREAM_DRAW);
}

}  // namespace

VertexStore::VertexStore() {
    DeclareAttributes();
}

void VertexStore::Write(std::uint32_t first, std::span<const Vertex> vertices, std::span<const std::int32_t> objects) {
    const std::size_t end = first + vertices.size();
    // Half as much again is reserved, so that a run of small additions does not copy everything
    // each time: an end of 100000 reserves 150000, and an end of 1000 the least, 65536.
    if (end > _capacity) Grow(std::max(LeastCapacity, end + end / 2));
    WriteInto(_vertices, first, vertices);
    WriteInto(_objects, first, objects);
}

void VertexStore::Replace(std::span<const Vertex> vertices, std::span<const std::int32_t> objects) {
    // The buffers keep their names here, so the attributes need not be declared again as they are
    // in `Grow`.
    ReplaceIn(_vertices, vertices);
    ReplaceIn(_objects, objects);
    _capacity = vertices.size();
}

void VertexStore::Bind(GLuint indexBuffer) const {
    // The index buffer's binding is part of the vertex array, so the array must be bound first or
    // another one would receive it.
    glBindVertexArray(_array);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
}

void VertexStore::Grow(std::size_t capacity) {
    _vertices = Enlarged(_vertices, _capacity * sizeof(Vertex), capacity * sizeof(Vertex));
    _objects = Enlarged(_objects, _capacity * sizeof(std::int32_t), capacity * sizeof(std::int32_t));
    _capacity = capacity;
    // The vertex array still refers to the old buffers until the attributes are declared anew.
    DeclareAttributes();
}

void VertexStore::DeclareAttributes() {
    const struct {
        GLint Floats;
        std::size_t Offset;
    } attributes[] = {{3, offsetof(Vertex, Position)}, {3, offsetof(Vertex, Normal)}, {2, offsetof(Vertex, Uv)},
                      {4, offsetof(Vertex, Tint)},     {1, offsetof(Vertex, Glow)},   {1, offsetof(Vertex, Gloss)}};

    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    GLuint location = 0;
    for (const auto& [floats, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // The pointer call records the buffer bound at that moment. These six take locations 0 to
        // 5, and the object's row takes 6.
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    }
    glBindBuffer(GL_ARRAY_BUFFER, _objects);
    glEnableVertexAttribArray(location);
    // The `I` form hands the shader an integer; the plain form would turn it into a float.
    glVertexAttribIPointer(location, 1, GL_INT, 0, nullptr);
}

}  // namespace Engine
