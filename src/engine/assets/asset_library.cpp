/*
 * Turns asset paths into loaded things and hands out the same one on later requests. A YAML file
 * with a Type becomes an asset and one without becomes an object template, while types with their
 * own format go through their reader. Ownership lies in `_assets`; the lookup maps only refer to
 * what was loaded.
 */
#include "engine/assets/asset_library.h"

#include <fmt/format.h>

#include "engine/assets/descriptions.h"
#include "engine/assets/fields.h"
#include "engine/assets/object_builder.h"

namespace Engine {
namespace {

std::unique_ptr<Asset> CreateAsset(const DataNode& description, const std::type_info& defaultType) {
    const DataNode* type = description.Find("Type");
    const TypeRegistry::Factory factory = type ? TypeRegistry::Find(type->AsString()) : TypeRegistry::Find(defaultType);
    std::unique_ptr<Tracked> made = factory ? factory() : nullptr;
    // The registry makes other things than assets, so the cast catches a registered type of the
    // wrong kind as well as an unknown one, which leaves `made` null.
    if (!dynamic_cast<Asset*>(made.get())) {
        if (type) type->Fail(fmt::format("unknown asset type \"{}\"", type->AsString()));
        description.Fail("expected a name, a path, or an asset with its Type");
    }
    return std::unique_ptr<Asset>(static_cast<Asset*>(made.release()));
}

void Fill(Asset& asset, const DataNode& description, AssetLibrary::Owned* owner) {
    Fields::Of(asset).Read(description, {.InlineAssets = owner}, "Type");
    // A plain exception from OnLoaded is reported against this description.
    BlameOn(description, [&] { asset.OnLoaded(); });
}

}  // namespace

const DataNode& AssetLibrary::Data(std::string_view path) {
    // References handed out earlier stay valid, because a std::map does not move its elements when
    // others are added.
    if (const auto found = _data.find(path); found != _data.end()) return found->second;
    const std::string file = std::string(path) + ".yaml";
    return _data.emplace(path, DataNode::Parse(Assets::ReadFile(file), file)).first->second;
}

Tracked* AssetLibrary::Load(std::string_view path) {
    // An entry can be present yet null after a failed load; the file is then read again.
    if (const auto found = _loaded.find(path); found != _loaded.end() && found->second) return found->second;
    if (!Assets::FindFile(std::string(path) + ".yaml")) return nullptr;
    const DataNode description = Descriptions::OfFile(path);
    if (description.Find("Type")) return &LoadAsset(path, description);
    return &LoadTemplate(path, description);
}

// Each is entered before its fields are read, so that files may refer to one another in a circle. If reading fails it
// is destroyed, and the entry reads as nothing again.

Asset& AssetLibrary::LoadAsset(std::string_view path, const DataNode& description) {
    std::unique_ptr<Asset> asset = CreateAsset(description, typeid(Asset));
    asset->_path = path;
    _loaded[std::string(path)] = asset.get();
    Fill(*asset, description, nullptr);
    // Stored only after filling. If A loads B while its fields are read, B comes first in
    // `_assets`, and Clear, which works from the back, destroys A before B.
    return *_assets.emplace_back(std::move(asset));
}

SceneObject& AssetLibrary::LoadTemplate(std::string_view path, const DataNode& description) {
    // "Data/Enemies/Drone" names the root "Drone". Without a slash, rfind gives npos, adding 1
    // wraps to 0, and the whole path is used.
    ObjectBuilder builder(description, std::string(path.substr(path.rfind('/') + 1)), _assets);
    _loaded[std::string(path)] = &builder.Root();
    return builder.Finish();
}

Asset* AssetLibrary::LoadOwnFormat(std::string_view path, std::type_index type,
                                   std::unique_ptr<Asset> (*read)(std::string_view)) {
    // Keyed by type first, so one path can be loaded as two types without a mix-up.
    auto& loaded = _ownFormats[type];
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    std::unique_ptr<Asset> asset = read(path);
    // A miss is not recorded, so a later call tries the reader again.
    if (!asset) return nullptr;
    asset->_path = path;
    return loaded[std::string(path)] = _assets.emplace_back(std::move(asset)).get();
}

Asset& AssetLibrary::LoadInline(const DataNode& written, const std::type_info& defaultType, Owned* owner) {
    const DataNode description = Descriptions::Expand(written);
    std::unique_ptr<Asset> asset = CreateAsset(description, defaultType);
    Fill(*asset, description, owner);
    return *(owner ? *owner : _assets).emplace_back(std::move(asset));
}

void AssetLibrary::Clear() {
    // These are raw pointers, so they go before the assets do. The Refs in `_loaded` turn null by
    // themselves.
    _ownFormats.clear();
    while (!_assets.empty()) _assets.pop_back();
}

}  // namespace Engine
