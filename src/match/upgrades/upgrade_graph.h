#pragma once

#include <vector>

#include "match/upgrades/node.h"

namespace Engine {
class DataNode;
}

namespace Quorvil {

namespace OlderNodes {
class Level;
}

/// A child that can be bought once its parent is. In data: `[parent id, child id]`.
struct Connection {
    int Out = 0;
    int In = 0;

    void Read(const DataNode& node);
};

/// The upgrades of one tower or tool, known everywhere by its asset name. Besides its start node it may have further
/// roots, which open with the missions won.
class UpgradeGraph : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    Node* GetNode(int id) const;
    Node& GetStartNode() const;
    /// The node's children.
    std::vector<Node*> GetConnections(const Node& node) const;
    std::vector<Connection> GetOutConnections(const Node& node) const;
    /// Nothing for a root.
    Node* GetPrevious(const Node& node) const;
    int GetTotalPoints() const;
    /// The one with the lowest number.
    OlderNodes::Level* GetLargestLevel() const;

    template <class TNode>
    std::vector<TNode*> GetAll() const {
        std::vector<TNode*> all;
        for (Node* node : Nodes) {
            if (auto* ofKind = dynamic_cast<TNode*>(node)) all.push_back(ofKind);
        }
        return all;
    }
    template <class TNode>
    std::vector<TNode*> GetAllOpen() const {
        std::vector<TNode*> open = GetAll<TNode>();
        std::erase_if(open, [](const TNode* node) { return !node->Bought; });
        return open;
    }

    std::vector<Ref<Node>> Nodes;
    std::vector<Connection> Connections;
};

}  // namespace Quorvil
