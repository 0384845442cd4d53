#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace Engine {

/// The text of a shader in Engine/Shaders, with its includes filled in, and what can be learnt by reading it.
class ShaderSource {
public:
    static bool Exists(std::string_view name);
    static std::vector<std::string> AllNames();

    /// Throws when the file, or one that it includes, is missing.
    explicit ShaderSource(std::string_view name);

    /// Each file is included once. A compiler's messages number the files as `Files` lists them.
    const std::string& Text() const { return _text; }
    const std::vector<std::string>& Files() const { return _files; }
    /// The names that it tests with `#ifdef`, `#ifndef` or `defined()`.
    const std::vector<std::string>& Switches() const { return _switches; }
    /// What `uniform vec4 _Name;  // = 1 0 0 1` says; zeros without such a comment.
    Vec4 DefaultOf(std::string_view uniform) const;

private:
    void Include(std::string file);
    void NoteSwitches(std::string_view line);
    void NoteDefault(std::string_view line);

    std::string _text;
    std::vector<std::string> _files;
    std::vector<std::string> _switches;
    std::vector<std::pair<std::string, Vec4>> _defaults;
};

}  // namespace Engine
