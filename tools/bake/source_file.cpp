/*
 * Parses a YAML file and reports mistakes as exceptions that begin with the path and line.
 */
#include "bake/source_file.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/files.h"

namespace Bake {

SourceFile::SourceFile(const std::filesystem::path& file) : _file(file) {
    try {
        // An unreadable file throws past the catch below, with a message that already names it.
        _root = YAML::Load(ReadFile(file));
    } catch (const YAML::Exception& error) {
        // Marks count lines from 0, editors from 1.
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
    // An empty file parses as null and passes; looping over it yields no entries.
    if (!_root.IsMap() && !_root.IsNull()) Fail(_root, "expected names with values");
}

std::string SourceFile::Where(const YAML::Node& node) const {
    return fmt::format("{}:{}", _file.string(), node.Mark().line + 1);
}

void SourceFile::Fail(const YAML::Node& node, const std::string& message) const {
    throw std::runtime_error(Where(node) + ": " + message);
}

void SourceFile::AllowKeys(const YAML::Node& map, std::initializer_list<std::string_view> keys) const {
    if (!map.IsMap()) Fail(map, fmt::format("expected some of: {}", fmt::join(keys, ", ")));
    for (const auto& entry : map) {
        const std::string& key = entry.first.Scalar();
        // Fails at the key, so that the message gives the line of the unknown field itself.
        if (std::ranges::find(keys, key) == keys.end()) Fail(entry.first, "unknown field '" + key + "'");
    }
}

}  // namespace Bake
