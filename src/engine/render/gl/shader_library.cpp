/*
 * Picks a shader variant by testing each of the shader's switches against the material and the
 * frame, one bit per switch, and compiles it on first use. Shaders and programs are cached by name
 * and by variant, failures included, so a broken one is neither retried nor logged again. Returned
 * programs stay valid as the caches grow.
 */
#include "engine/render/gl/shader_library.h"

#include "engine/base/log.h"

namespace Engine {

std::optional<ShaderLibrary::Switch> ShaderLibrary::Switch::Named(const std::string& name) {
    constexpr std::string_view TexturePrefix = "HAS";
    if (name == "FINE_SHADING") return Switch{name, Kind::Frame, "", &FrameSwitches::FineShading};
    if (name == "SOFT_SHADOWS") return Switch{name, Kind::Frame, "", &FrameSwitches::SoftShadows};
    if (name == "LINEAR_OUTPUT") return Switch{name, Kind::Frame, "", &FrameSwitches::LinearOutput};
    if (name == "DISSOLVING") return Switch{name, Kind::Dissolving};
    // Only "HAS" is cut off, so HAS_MainTex tests the texture property _MainTex.
    if (name.starts_with("HAS_")) return Switch{name, Kind::HasTexture, name.substr(TexturePrefix.size())};
    if (name.starts_with('_')) return Switch{name, Kind::Keyword};
    // An unknown name gets no bit, so it neither multiplies the variants nor is defined.
    return std::nullopt;
}

bool ShaderLibrary::Switch::Holds(const ShaderValues& values, const FrameSwitches& frame) const {
    constexpr PropertyId Dissolve("_Dissolve");
    switch (Source) {
        case Kind::Keyword: return values.Surface().IsKeywordEnabled(Name);
        case Kind::HasTexture: return values.Image(Texture) != nullptr;
        // A material that does not set the property counts as 1, not dissolving.
        case Kind::Dissolving: return values.Numbers(Dissolve, Vec4(1)).x < 1;
        case Kind::Frame: return frame.*Flag;
    }
    return false;
}

const ShaderProgram* ShaderLibrary::Find(std::string_view name, const ShaderValues& values) {
    Shader& shader = Load(name);
    Variant variant = 0;
    for (std::size_t i = 0; i < shader.Switches.size(); ++i) {
        // Bit i belongs to switch i here, in `WarmUp` and in `Compile`. A shader must have fewer
        // than 32 switches.
        if (shader.Switches[i].Holds(values, _frame)) variant |= 1u << i;
    }
    return Compile(shader, variant);
}

void ShaderLibrary::WarmUp() {
    // `_warmFor` is empty at first and so equals no switches, which makes the first call go
    // through.
    if (std::exchange(_warmFor, _frame) == _frame) return;
    for (const std::string& name : ShaderSource::AllNames()) {
        Shader& shader = Load(name);
        Variant fixed = 0;
        Variant held = 0;
        for (std::size_t i = 0; i < shader.Switches.size(); ++i) {
            const auto flag = shader.Switches[i].Flag;
            if (flag) fixed |= 1u << i;
            if (flag && _frame.*flag) held |= 1u << i;
        }
        for (Variant variant = 0; variant < 1u << shader.Switches.size(); ++variant) {
            // The frame's bits must match exactly, while the others take every combination. With
            // three switches, of which bit 0 is a frame switch that is on, variants 1, 3, 5 and 7
            // are compiled.
            if ((variant & fixed) == held) Compile(shader, variant);
        }
    }
}

ShaderLibrary::Shader& ShaderLibrary::Load(std::string_view name) {
    if (const auto found = _shaders.find(name); found != _shaders.end()) return found->second;

    // The entry is made before reading, so a shader that cannot be read stays known, without a
    // source.
    Shader& shader = _shaders[std::string(name)];
    try {
        for (const std::string& tested : shader.Source.emplace(name).Switches()) {
            if (auto known = Switch::Named(tested)) shader.Switches.push_back(std::move(*known));
        }
    } catch (const std::exception& failure) {
        Log::Error("Shader {} cannot be read: {}", name, failure.what());
    }
    return shader;
}

const ShaderProgram* ShaderLibrary::Compile(Shader& shader, Variant variant) {
    // The empty slot goes in first, so a failed compilation leaves a null that later calls return
    // at once.
    const auto [entry, isNew] = shader.Programs.try_emplace(variant);
    if (!isNew || !shader.Source) return entry->second.get();

    std::string defines;
    for (std::size_t i = 0; i < shader.Switches.size(); ++i) {
        if (variant >> i & 1) defines += "#define " + shader.Switches[i].Name + '\n';
    }
    try {
        entry->second = std::make_unique<ShaderProgram>(*shader.Source, defines);
    } catch (const std::exception& failure) {
        Log::Error("Shader {} does not compile: {}", shader.Source->Files().front(), failure.what());
    }
    return entry->second.get();
}

}  // namespace Engine
