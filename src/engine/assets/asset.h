#pragma once

#include <string>
#include <string_view>

#include "engine/base/ref.h"

namespace Engine {

class Fields;

/// Shared data, loaded once by its path and kept until the world ends.
///
/// Most assets are YAML: a `Type` and the fields that `Describe` lists. A type that is read from a file of its own
/// format has `static std::unique_ptr<T> FromFile(std::string_view path)` instead, which takes the asset path, finds
/// the file with `Assets::FindFile`, and gives null when there is none.
class Asset : public Tracked {
public:
    virtual void Describe(Fields& fields) {}
    /// Runs after the fields have been read. Throws to reject inconsistent data.
    virtual void OnLoaded() {}

    /// Empty for an asset that was written inline or made by code.
    const std::string& AssetPath() const { return _path; }
    /// The last segment of the path.
    std::string_view AssetName() const { return std::string_view(_path).substr(_path.rfind('/') + 1); }
    std::string DebugName() const override { return _path.empty() ? Tracked::DebugName() : _path; }

private:
    friend class AssetLibrary;
    std::string _path;
};

}  // namespace Engine
