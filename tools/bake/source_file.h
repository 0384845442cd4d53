#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Bake {

/// A YAML file whose mistakes are thrown with file and line.
class SourceFile {
public:
    explicit SourceFile(const std::filesystem::path& file);

    const YAML::Node& Root() const { return _root; }
    std::string Where(const YAML::Node& node) const;
    [[noreturn]] void Fail(const YAML::Node& node, const std::string& message) const;

    /// Fails unless the node is a map with no other keys than these.
    void AllowKeys(const YAML::Node& map, std::initializer_list<std::string_view> keys) const;

    template <class T>
    T Read(const YAML::Node& node) const {
        try {
            return node.as<T>();
        } catch (const YAML::Exception&) {
            Fail(node, "wrong kind of value: " + YAML::Dump(node));
        }
    }

    template <class T>
    T Required(const YAML::Node& map, const std::string& key) const {
        if (!map[key]) Fail(map, "'" + key + "' is missing");
        return Read<T>(map[key]);
    }

    template <class T>
    T Optional(const YAML::Node& map, const std::string& key, T fallback = {}) const {
        return map[key] ? Read<T>(map[key]) : fallback;
    }

private:
    std::filesystem::path _file;
    YAML::Node _root;
};

}  // namespace Bake
