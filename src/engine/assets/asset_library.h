#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/assets/assets.h"

namespace Engine {

/// Keeps all that has been loaded by path. Private to the engine; the game uses `Assets`.
class AssetLibrary {
public:
    using Owned = std::vector<std::unique_ptr<Asset>>;

    const DataNode& Data(std::string_view path);
    /// An asset, a template's root, or null when there is no such file.
    Tracked* Load(std::string_view path);
    Asset* LoadOwnFormat(std::string_view path, std::type_index type, std::unique_ptr<Asset> (*read)(std::string_view));
    /// Makes an asset that is written where it is used. Without an owner the library keeps it.
    Asset& LoadInline(const DataNode& written, const std::type_info& defaultType, Owned* owner);
    void Clear();

private:
    Asset& LoadAsset(std::string_view path, const DataNode& description);
    SceneObject& LoadTemplate(std::string_view path, const DataNode& description);

    std::map<std::string, DataNode, std::less<>> _data;
    std::map<std::string, Ref<Tracked>, std::less<>> _loaded;
    std::map<std::type_index, std::map<std::string, Asset*, std::less<>>> _ownFormats;
    Owned _assets;
};

/// Calls a check of loaded data, and blames whatever it throws on the node that described that data.
template <class Check>
void BlameOn(const DataNode& node, Check check) {
    try {
        check();
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& failure) {
        node.Fail(failure.what());
    }
}

}  // namespace Engine
