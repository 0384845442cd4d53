#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/gl/shader_program.h"
#include "engine/render/shader_source.h"

namespace Engine {

/// What is the same for every shader in a frame.
struct FrameSwitches {
    bool FineShading = false;
    bool SoftShadows = false;
    bool LinearOutput = false;

    bool operator==(const FrameSwitches&) const = default;
};

/// Compiles the variants of shaders as they are asked for. A variant is the set of a shader's `#ifdef`s that hold.
class ShaderLibrary {
public:
    void SetFrameSwitches(FrameSwitches switches) { _frame = switches; }

    /// Null for a shader that is missing or broken, which is logged once.
    const ShaderProgram* Find(std::string_view name, const ShaderValues& values);
    /// Compiles every variant of every shader that the frame's switches allow, unless that has been done.
    void WarmUp();

private:
    using Variant = std::uint32_t;  ///< One bit for each of a shader's switches.

    struct Switch {
        enum class Kind { Keyword, HasTexture, Dissolving, Frame };

        static std::optional<Switch> Named(const std::string& name);
        bool Holds(const ShaderValues& values, const FrameSwitches& frame) const;

        std::string Name;
        Kind Source = Kind::Keyword;
        PropertyId Texture{""};
        bool FrameSwitches::*Flag = nullptr;
    };

    struct Shader {
        std::optional<ShaderSource> Source;
        std::vector<Switch> Switches;
        std::map<Variant, std::unique_ptr<ShaderProgram>> Programs;
    };

    Shader& Load(std::string_view name);
    static const ShaderProgram* Compile(Shader& shader, Variant variant);

    std::map<std::string, Shader, std::less<>> _shaders;
    FrameSwitches _frame;
    std::optional<FrameSwitches> _warmFor;
};

}  // namespace Engine
