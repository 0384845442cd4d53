#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/data_node.h"
#include "engine/scene/component.h"

namespace Engine {

/// Loads assets and templates by path: "Data/Balance" is the file Data/Balance.yaml in a data folder.
///
/// `T` is an asset type, `SceneObject` for a template, or a component type for that component on a template's root.
/// Every load of a path gives the same thing. Bad data throws a `DataError`.
class Assets {
public:
    template <class T>
    static T& Load(std::string_view path) {
        T* found = TryLoad<T>(path);
        if (!found) ThrowMissing(path, typeid(T));
        return *found;
    }

    /// Null when there is no such file, or it holds something else.
    template <class T>
    static T* TryLoad(std::string_view path) {
        if constexpr (requires { T::FromFile(path); }) {
            const auto read = [](std::string_view each) -> std::unique_ptr<Asset> { return T::FromFile(each); };
            return static_cast<T*>(LoadOwnFormat(path, typeid(T), read));
        } else {
            return As<T>(LoadAny(path));
        }
    }

    /// Every `T` in a folder and its subfolders, ordered by path.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> all;
        for (const std::string& path : List(folder)) {
            if (T* found = TryLoad<T>(path)) all.emplace_back(found);
        }
        return all;
    }

    /// The asset paths of the files with that extension in a folder and its subfolders, in order.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = ".yaml");
    /// Finds a file, named with its extension, in the data folders.
    static std::optional<std::filesystem::path> FindFile(std::string_view file);
    /// The whole content of such a file.
    static std::string ReadFile(std::string_view file);
    /// A YAML file as it is written, for formats that are not a list of fields.
    static const DataNode& ReadData(std::string_view path);

    /// A new asset with the same field values.
    template <std::derived_from<Asset> T>
    static std::unique_ptr<T> Copy(const T& original) {
        return std::unique_ptr<T>(static_cast<T*>(CopyAsset(original).release()));
    }

    /// `thing` as a `T`; for a scene object, its component of that type.
    template <class T>
    static T* As(Tracked* thing) {
        if (T* found = dynamic_cast<T*>(thing)) return found;
        const auto* object = dynamic_cast<SceneObject*>(thing);
        return object ? object->Get<T>() : nullptr;
    }

private:
    using Reader = std::unique_ptr<Asset> (*)(std::string_view path);

    static Tracked* LoadAny(std::string_view path);
    static Asset* LoadOwnFormat(std::string_view path, const std::type_info& type, Reader read);
    static std::unique_ptr<Asset> CopyAsset(const Asset& original);
    [[noreturn]] static void ThrowMissing(std::string_view path, const std::type_info& type);
};

}  // namespace Engine
