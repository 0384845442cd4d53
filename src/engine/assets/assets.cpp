/*
 * Finds files in the world's data folders and passes loading on to the world's AssetLibrary. The
 * folders are tried in their listed order, so a file in an earlier one hides its namesake in a
 * later one.
 */
#include "engine/assets/assets.h"

#include <set>

#include <fmt/format.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/platform/files.h"
#include "engine/scene/world.h"

namespace Engine {

namespace fs = std::filesystem;

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    // The set sorts the paths and merges a file that exists in several data folders into one
    // entry.
    std::set<std::string> paths;
    for (const fs::path& root : World::Options().DataFolders) {
        std::error_code missing;
        // With the error code, a root that lacks this folder gives an empty range instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().extension() != extension) continue;
            // Under the root "game", "game/Data/Enemies/Drone.yaml" becomes "Data/Enemies/Drone",
            // with forward slashes on every platform.
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<fs::path> Assets::FindFile(std::string_view file) {
    for (const fs::path& root : World::Options().DataFolders) {
        std::error_code missing;
        if (fs::path path = root / file; fs::is_regular_file(path, missing)) return path;
    }
    return std::nullopt;
}

std::string Assets::ReadFile(std::string_view file) {
    const auto path = FindFile(file);
    if (!path) throw DataError(fmt::format("{}: there is no such data file", file));
    return Files::Read(*path);
}

const DataNode& Assets::ReadData(std::string_view path) {
    return World::Get<AssetLibrary>().Data(path);
}

Tracked* Assets::LoadAny(std::string_view path) {
    return World::Get<AssetLibrary>().Load(path);
}

Asset* Assets::LoadOwnFormat(std::string_view path, const std::type_info& type, Reader read) {
    return World::Get<AssetLibrary>().LoadOwnFormat(path, type, read);
}

std::unique_ptr<Asset> Assets::CopyAsset(const Asset& original) {
    // typeid looks at the object itself, so a derived asset passed as an Asset is copied as its
    // full type.
    const TypeRegistry::Factory factory = TypeRegistry::Find(typeid(original));
    if (!factory) throw std::logic_error(original.DebugName() + " is of a type that is not registered");
    std::unique_ptr<Asset> copy(static_cast<Asset*>(factory().release()));
    // Describing only collects addresses; the original is not written to.
    Fields::Of(*copy).CopyFrom(Fields::Of(const_cast<Asset&>(original)), {});
    // Only described fields were copied, so whatever OnLoaded derives from them must be worked out
    // again. The path is not carried over: the copy counts as made by code.
    copy->OnLoaded();
    return copy;
}

void Assets::ThrowMissing(std::string_view path, const std::type_info& type) {
    throw DataError(fmt::format("{}: there is no {} at this path", path, TypeName(type)));
}

}  // namespace Engine
