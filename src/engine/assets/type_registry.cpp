/*
 * Keeps the tables that lead from a name or a C++ type to its factory, and from a name to its
 * format function. The registration macros fill them during static initialisation, and lookups
 * read them afterwards.
 */
#include "engine/assets/type_registry.h"

#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

struct Tables {
    std::map<std::string, TypeRegistry::Factory, std::less<>> ByName;
    std::unordered_map<std::type_index, TypeRegistry::Factory> ByType;
    std::map<std::string, TypeRegistry::Format, std::less<>> Formats;
};

Tables& Registered() {
    // Built on first use, because static initialisers in different source files run in no fixed
    // order and a plain global might not exist yet.
    static Tables tables;
    return tables;
}

auto LookUp(const auto& table, const auto& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

bool TypeRegistry::Add(std::string_view name, const std::type_info& type, Factory factory) {
    if (!Registered().ByName.emplace(name, factory).second) {
        throw std::logic_error("two types are registered as " + std::string(name));
    }
    // A type added under a second name keeps its first factory here, and the result is then false.
    return Registered().ByType.emplace(type, factory).second;
}

bool TypeRegistry::AddFormat(std::string_view name, Format format) {
    return Registered().Formats.emplace(name, format).second;
}

TypeRegistry::Factory TypeRegistry::Find(std::string_view name) {
    return LookUp(Registered().ByName, name);
}

TypeRegistry::Factory TypeRegistry::Find(const std::type_info& type) {
    return LookUp(Registered().ByType, std::type_index(type));
}

TypeRegistry::Format TypeRegistry::FindFormat(std::string_view name) {
    return LookUp(Registered().Formats, name);
}

}  // namespace Engine
