/*
 * Reads a shader line by line into one text, pasting included files in where they are named. On
 * the way it notes the switches that are tested and the defaults given in uniforms' comments. The
 * constructor does all of this through the recursive `Include`, which adds to the same members for
 * each file, so what included files test and declare counts too.
 */
#include "engine/render/shader_source.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/assets/assets.h"

namespace Engine {
namespace {

constexpr std::string_view Folder = "Engine/Shaders";
constexpr std::string_view Extension = ".glsl";
constexpr std::string_view IncludeFolder = "Include/";

// Skips to the first letter, digit or underscore from `start` on and returns the run that begins
// there: from just past `defined` in `defined(FOG)` it gives `FOG`. The result points into the
// line.
std::string_view NameAt(std::string_view line, std::size_t start) {
    const auto isLetter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    const auto first = std::find_if(line.begin() + start, line.end(), isLetter);
    return {first, std::find_if_not(first, line.end(), isLetter)};
}

}  // namespace

bool ShaderSource::Exists(std::string_view name) {
    return Assets::FindFile(fmt::format("{}/{}{}", Folder, name, Extension)).has_value();
}

std::vector<std::string> ShaderSource::AllNames() {
    std::vector<std::string> names;
    for (const std::string& path : Assets::List(Folder, Extension)) {
        std::string name = path.substr(Folder.size() + 1);
        if (!name.starts_with(IncludeFolder)) names.push_back(std::move(name));
    }
    return names;
}

ShaderSource::ShaderSource(std::string_view name) {
    Include(fmt::format("{}{}", name, Extension));
}

Vec4 ShaderSource::DefaultOf(std::string_view uniform) const {
    for (const auto& [name, value] : _defaults) {
        if (name == uniform) return value;
    }
    return Vec4(0);
}

void ShaderSource::Include(std::string file) {
    if (std::ranges::find(_files, file) != _files.end()) return;
    std::istringstream lines(Assets::ReadFile(fmt::format("{}/{}", Folder, file)));
    const std::size_t fileNumber = _files.size();
    // The file is listed before its lines are read, so files that include each other cannot
    // recurse for ever.
    _files.push_back(std::move(file));

    _text += fmt::format("#line 1 {}\n", fileNumber);
    std::string line;
    for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
        if (line.starts_with("#include")) {
            const std::size_t start = line.find('"') + 1;
            Include(line.substr(start, line.find('"', start) - start));
            _text += fmt::format("#line {} {}\n", lineNumber + 1, fileNumber);
            continue;
        }
        if (line.starts_with('#')) NoteSwitches(line);
        if (line.starts_with("uniform")) NoteDefault(line);
        _text += line + '\n';
    }
}

void ShaderSource::NoteSwitches(std::string_view line) {
    for (std::string_view test : {"#ifdef", "#ifndef", "defined"}) {
        for (auto at = line.find(test); at != line.npos; at = line.find(test, at + 1)) {
            const std::string_view name = NameAt(line, at + test.size());
            if (std::ranges::find(_switches, name) == _switches.end()) _switches.emplace_back(name);
        }
    }
}

void ShaderSource::NoteDefault(std::string_view line) {
    constexpr std::string_view Marker = "// =";
    const std::size_t marker = line.find(Marker);
    if (marker == line.npos) return;

    std::istringstream numbers(std::string(line.substr(marker + Marker.size())));
    // Numbers that the comment leaves out stay zero, so `// = 0.5` gives 0.5, 0, 0, 0.
    Vec4 value(0);
    numbers >> value.x >> value.y >> value.z >> value.w;
    // The name is sought from the last space before the semicolon, which passes over the type.
    _defaults.emplace_back(NameAt(line, line.rfind(' ', line.find(';'))), value);
}

}  // namespace Engine
