#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/data_node.h"
#include "engine/base/ref.h"

namespace Engine {

/// The component and asset types that data can name, and the formats that data can be written in.
class TypeRegistry {
public:
    using Factory = std::unique_ptr<Tracked> (*)();
    /// Turns a description in a format of the game's own into an ordinary one, which may use `Extends` and `Format`.
    using Format = DataNode (*)(const DataNode& description);

    template <class T>
    static bool Add(std::string_view name) {
        return Add(name, typeid(T), []() -> std::unique_ptr<Tracked> { return std::make_unique<T>(); });
    }
    static bool AddFormat(std::string_view name, Format format);

    // Each gives null for what was not registered.
    static Factory Find(std::string_view name);
    static Factory Find(const std::type_info& type);
    static Format FindFormat(std::string_view name);

private:
    static bool Add(std::string_view name, const std::type_info& type, Factory factory);
};

}  // namespace Engine

/// Makes a component or asset type known to data. Goes into the type's own source file, inside its namespace.
#define REGISTER_TYPE(Type) REGISTER_TYPE_AS(Type, Type)
/// The same under another name, for types that share theirs.
#define REGISTER_TYPE_AS(Type, Name) \
    [[maybe_unused]] static const bool Registered##Name = ::Engine::TypeRegistry::Add<Type>(#Name)
/// Makes `Format: Name` on an object or asset pass its description through `function`.
#define REGISTER_FORMAT(Name, function) \
    [[maybe_unused]] static const bool RegisteredFormat##Name = ::Engine::TypeRegistry::AddFormat(#Name, function)
