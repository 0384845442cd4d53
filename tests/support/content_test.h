#pragma once

#include <set>

#include "engine/assets/descriptions.h"
#include "engine/assets/fields.h"
#include "engine/platform/files.h"
#include "support/level_test.h"

namespace Quorvil {

/// The game's own data, as loaded and as described. Descriptions also tell what a component keeps private.
class ContentTest : public LevelTest {
protected:
    /// The asset paths of the game's YAML files under a folder, without those of the tests.
    static std::vector<std::string> GameFiles(std::string_view folder) {
        std::vector<std::string> paths = Assets::List(folder);
        std::erase_if(paths, [](const std::string& path) {
            return !std::filesystem::exists(Files::InstalledDataFolders().front() / (path + ".yaml"));
        });
        return paths;
    }

    /// Every asset, template and scene. What only serves as a base for others need not be whole, and is left out.
    static std::vector<std::string> WholeFiles() {
        std::vector<std::string> paths{"QVProjectContext"};
        for (const char* folder :
             {"Animations", "Data", "Fonts", "Materials", "Models", "Prefabs", "Resources", "Scenes"}) {
            std::ranges::copy(GameFiles(folder), std::back_inserter(paths));
        }
        // No file names these, but code builds on them.
        std::set<std::string> bases{"Models/Palette", "Prefabs/Level/Mission", "Prefabs/Level/Secret",
                                    "Prefabs/UI/Missions/Node", "Prefabs/UI/Upgrades/Button"};
        for (const std::string& path : paths) {
            Visit(Assets::ReadData(path), [&](const DataNode& node) {
                if (node.Key() == "Extends" && node.IsScalar()) bases.insert(node.AsString());
            });
        }
        std::erase_if(paths, [&](const std::string& path) { return bases.contains(path); });
        return paths;
    }

    /// Calls `visit` with the node and all that is in it.
    static void Visit(const DataNode& node, const std::function<void(const DataNode&)>& visit) {
        visit(node);
        if (!node.IsList() && !node.IsMap()) return;
        for (const DataNode& item : node.IsList() ? node.AsList() : node.AsMap()) Visit(item, visit);
    }

    /// The first map of that name in a file's whole description, such as a component's fields.
    static DataNode Described(std::string_view path, std::string_view name) {
        std::optional<DataNode> found;
        Visit(Descriptions::OfFile(path), [&](const DataNode& node) {
            if (!found && node.Key() == name && node.IsMap()) found = node;
        });
        if (!found) throw DataError(fmt::format("{} has no {}", path, name));
        return *found;
    }

    static std::string SceneOf(int mission) { return "Scenes/" + Missions::SceneName(mission); }
    /// The rules of a mission that is not running.
    static const GameManager& RulesOf(int mission) {
        return *Ref(Assets::Load<SceneObject>(SceneOf(mission)).GetInChildren<GameManager>());
    }
};

}  // namespace Quorvil
