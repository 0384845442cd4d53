#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/fingerprint.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/shader_values.h"

namespace Engine {

class ShaderSource;
class TextureCache;

/// One compiled variant of a shader.
class ShaderProgram {
public:
    static constexpr GLuint FrameBinding = 0;

    /// `defines` is text to put before the source. Throws the compiler's complaint.
    ShaderProgram(const ShaderSource& source, const std::string& defines);

    /// Adds every value that `Use` would upload, and no other.
    void AddValues(Fingerprint& print, const ShaderValues& values) const;
    void Use(const ShaderValues& values, TextureCache& textures) const;

private:
    struct Uniform {
        PropertyId Id;
        GLint Location = 0;
        GLenum Type = 0;
        GLint Length = 1;
        int Unit = 0;  ///< Of a sampler.
        Vec4 Default{0};
    };

    void FindUniforms(const ShaderSource& source);

    GlProgram _name;
    std::vector<Uniform> _uniforms;
};

}  // namespace Engine
