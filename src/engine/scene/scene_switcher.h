#pragma once

#include <memory>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/assets/data_node.h"
#include "engine/scene/scenes.h"

namespace Engine {

/// Loads scenes and swaps them in. Private to the scene folder.
class SceneSwitcher {
public:
    Signal<> Loaded;

    const std::string& ActiveName() const { return _activeName; }
    bool IsSwitching() const { return _switching; }
    std::shared_ptr<SceneLoad> Begin(std::string name, bool inBackground);
    /// Does this frame's share of the pending load, and logs a failure.
    void Advance();
    /// The same, but throws a failure.
    void Continue();
    void Clear();

private:
    struct Pending {
        std::string Name;
        bool InBackground = false;
        std::shared_ptr<SceneLoad> Status = std::make_shared<SceneLoad>();
        std::optional<DataNode> Description;
        Ref<SceneObject> Holder;  ///< The dormant parent of the scene's roots.
        std::vector<std::unique_ptr<Asset>> InlineAssets;
    };

    void DoNextStage();
    void Activate();
    void Abandon();

    std::string _activeName;
    std::vector<std::unique_ptr<Asset>> _inlineAssets;
    std::optional<Pending> _pending;
    bool _switching = false;
};

}  // namespace Engine
