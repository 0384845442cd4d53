/*
 * Ties the life of an OpenGL object to a C++ object, and offers small helpers for 2D textures.
 * Construction and destruction both call OpenGL, so the owning context must be current at either
 * time. The helpers act on OpenGL's current texture unit and binding, so their order matters: bind
 * first, then set the sampling.
 */
#pragma once

#include <utility>

#include <epoxy/gl.h>

namespace Engine {

// A new kind needs a branch in both the constructor and the destructor of `GlObject`.
enum class GlKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

/// Owns one OpenGL name.
template <GlKind Kind>
class GlObject {
public:
    GlObject() {
        if constexpr (Kind == GlKind::Buffer) glGenBuffers(1, &_name);
        if constexpr (Kind == GlKind::VertexArray) glGenVertexArrays(1, &_name);
        if constexpr (Kind == GlKind::Texture) glGenTextures(1, &_name);
        if constexpr (Kind == GlKind::Framebuffer) glGenFramebuffers(1, &_name);
        if constexpr (Kind == GlKind::Renderbuffer) glGenRenderbuffers(1, &_name);
        if constexpr (Kind == GlKind::Program) _name = glCreateProgram();
    }
    // The source is left with name 0, which the destructor can pass on, since OpenGL ignores
    // deleting 0. Declaring the moves also rules out copies, which would delete a name twice.
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    // After the swap the old name belongs to `other` and is deleted when that dies.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~GlObject() {
        if constexpr (Kind == GlKind::Buffer) glDeleteBuffers(1, &_name);
        if constexpr (Kind == GlKind::VertexArray) glDeleteVertexArrays(1, &_name);
        if constexpr (Kind == GlKind::Texture) glDeleteTextures(1, &_name);
        if constexpr (Kind == GlKind::Framebuffer) glDeleteFramebuffers(1, &_name);
        if constexpr (Kind == GlKind::Renderbuffer) glDeleteRenderbuffers(1, &_name);
        if constexpr (Kind == GlKind::Program) glDeleteProgram(_name);
    }

    // Lets an owner be passed straight to OpenGL calls. The plain number must not outlive it.
    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<GlKind::Buffer>;
using GlVertexArray = GlObject<GlKind::VertexArray>;
using GlTexture = GlObject<GlKind::Texture>;
using GlFramebuffer = GlObject<GlKind::Framebuffer>;
using GlRenderbuffer = GlObject<GlKind::Renderbuffer>;
using GlProgram = GlObject<GlKind::Program>;

/// The first two units stay bound for a whole frame; a material's textures follow them.
enum TextureUnit : int { ObjectTableUnit, ShadowMapUnit, FirstMaterialUnit };

// Leaves the unit active, so later texture calls act on this texture.
inline void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

/// For the texture that was bound last.
inline void SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Engine
