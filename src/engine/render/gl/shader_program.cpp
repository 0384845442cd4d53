/*
 * Builds one OpenGL program from a shader's text and feeds it the values of a drawing. The
 * constructor compiles and links, ties the frame block and the shared samplers to fixed slots, and
 * then lists the active uniforms whose names start with an underscore. `AddValues` and `Use` walk
 * that same list with the same three branches, one to fingerprint the values and the other to
 * upload them, so a change to a branch in one needs the same change in the other.
 */
#include "engine/render/gl/shader_program.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/gl/texture_cache.h"
#include "engine/render/shader_source.h"

namespace Engine {
namespace {

constexpr GLsizei LogLength = 2048;
constexpr GLsizei NameLength = 128;

/// Gives the compiler's complaint, or nothing.
std::string AttachStage(GLuint program, GLenum stage, const std::string& defines, const std::string& text) {
    // Both stages get the same text, and the define picks the half that counts. GLSL wants
    // `#version` ahead of everything else, so the defines follow it.
    const char* pieces[] = {"#version 330 core\n",
                            stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n", defines.c_str(),
                            text.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on until the program goes.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[LogLength] = "";
    // The log is fetched only after a failure, so the warnings of a stage that did compile are not
    // taken for a complaint.
    if (!compiled) glGetShaderInfoLog(shader, LogLength, nullptr, log);
    return log;
}

void UploadFloats(GLint location, GLenum type, GLint length, std::span<const float> floats) {
    // Counts whole elements and never more than the uniform has: 20 floats for a vec4 array of 8
    // give min(8, 20 / 4) = 5.
    const auto count = [&](int width) { return std::min(length, static_cast<GLint>(floats.size()) / width); };
    switch (type) {
        case GL_FLOAT: return glUniform1fv(location, count(1), floats.data());
        case GL_FLOAT_VEC2: return glUniform2fv(location, count(2), floats.data());
        case GL_FLOAT_VEC3: return glUniform3fv(location, count(3), floats.data());
        case GL_FLOAT_VEC4: return glUniform4fv(location, count(4), floats.data());
    }
}

}  // namespace

ShaderProgram::ShaderProgram(const ShaderSource& source, const std::string& defines) {
    std::string complaint = AttachStage(_name, GL_VERTEX_SHADER, defines, source.Text());
    // The fragment stage is tried only when the vertex stage has passed. A stage that failed makes
    // the link fail too, so its complaint is thrown below in place of the link's log.
    if (complaint.empty()) complaint = AttachStage(_name, GL_FRAGMENT_SHADER, defines, source.Text());
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[LogLength] = "";
        glGetProgramInfoLog(_name, LogLength, nullptr, log);
        throw std::runtime_error(
            fmt::format("{} (files from 0: {})", complaint.empty() ? log : complaint, fmt::join(source.Files(), ", ")));
    }

    const GLuint frame = glGetUniformBlockIndex(_name, "Frame");
    // A shader that does not use the block has no index for it, and there is nothing to bind.
    if (frame != GL_INVALID_INDEX) glUniformBlockBinding(_name, frame, FrameBinding);
    // `glUniform1i` acts on the program in use, so this must come before the calls below and those
    // in `FindUniforms`. Where a sampler is absent the location is -1, which OpenGL ignores.
    glUseProgram(_name);
    glUniform1i(glGetUniformLocation(_name, "uObjects"), ObjectTableUnit);
    glUniform1i(glGetUniformLocation(_name, "uShadowMap"), ShadowMapUnit);
    FindUniforms(source);
}

void ShaderProgram::FindUniforms(const ShaderSource& source) {
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = FirstMaterialUnit;
    for (GLint i = 0; i < count; ++i) {
        char text[NameLength] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, NameLength, nullptr, &length, &type, text);
        if (text[0] != '_') continue;

        // OpenGL reports an array as `_Weights[0]`; cutting at the bracket gives `_Weights`, the
        // name that values are looked up by.
        const std::string_view name(text, std::strcspn(text, "["));
        Uniform& uniform = _uniforms.emplace_back(
            Uniform{name, glGetUniformLocation(_name, text), type, length, 0, source.DefaultOf(name)});
        if (type == GL_SAMPLER_2D) {
            // Samplers take consecutive units in the order they are found. The program remembers
            // the number, so `Use` has only to bind the textures.
            uniform.Unit = nextUnit++;
            glUniform1i(uniform.Location, uniform.Unit);
        }
    }
}

void ShaderProgram::AddValues(Fingerprint& print, const ShaderValues& values) const {
    // Two programs with equal values must still differ, so the name goes in as well.
    print.Add<GLuint>(_name);
    for (const Uniform& uniform : _uniforms) {
        if (uniform.Type == GL_SAMPLER_2D) {
            print.Add(values.Image(uniform.Id));
        } else if (uniform.Length > 1) {
            for (float number : values.Array(uniform.Id)) print.Add(number);
        } else {
            // The default stands in for a missing value here as in `Use`, so leaving a property
            // out and setting it to its default add the same numbers.
            print.Add(values.Numbers(uniform.Id, uniform.Default));
        }
    }
}

void ShaderProgram::Use(const ShaderValues& values, TextureCache& textures) const {
    glUseProgram(_name);
    for (const Uniform& uniform : _uniforms) {
        if (uniform.Type == GL_SAMPLER_2D) {
            textures.Bind(uniform.Unit, values.Image(uniform.Id));
        } else if (uniform.Length > 1) {
            std::span<const float> floats = values.Array(uniform.Id);
            // An array that was never set must not keep what an earlier draw left in it.
            static constexpr std::array<float, 1024> Zeros{};
            // The 1024 zeros are cut to the uniform's length: a vec4 array of 8 takes 8 of the 256
            // elements they hold.
            UploadFloats(uniform.Location, uniform.Type, uniform.Length, floats.empty() ? Zeros : floats);
        } else {
            const Vec4 numbers = values.Numbers(uniform.Id, uniform.Default);
            // All four numbers are passed whatever the type, and the type decides how many are
            // read: a vec3 gets min(1, 4 / 3) = 1 element and leaves w out.
            UploadFloats(uniform.Location, uniform.Type, 1, std::array{numbers.x, numbers.y, numbers.z, numbers.w});
        }
    }
}

}  // namespace Engine
