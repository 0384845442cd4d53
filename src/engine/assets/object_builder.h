#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/data_node.h"
#include "engine/scene/component.h"

namespace Engine {

/// Builds dormant objects from an expanded description, in two passes so that any of them can refer to any other.
/// What has not been finished is destroyed with the builder.
class ObjectBuilder {
public:
    /// Makes the objects and their components. The description must outlive the builder.
    ObjectBuilder(const DataNode& description, std::string name, std::vector<std::unique_ptr<Asset>>& inlineAssets);

    SceneObject& Root() const { return *_root; }
    /// Reads and checks the components' fields.
    void ReadFields();
    /// The same, and hands the root over.
    SceneObject& Finish();

private:
    struct Discard {
        void operator()(SceneObject* root) const;
    };

    void Build(SceneObject& object, const DataNode& description);
    void AddComponent(SceneObject& object, const DataNode& description);

    std::unique_ptr<SceneObject, Discard> _root;
    std::vector<std::unique_ptr<Asset>>& _inlineAssets;
    std::vector<std::pair<Component*, const DataNode*>> _components;
};

}  // namespace Engine
