#include <map>

#include "engine/assets/fields.h"
#include "match/upgrades/upgrade_graph.h"

namespace Quorvil {

namespace {

/// A column and a row for each node of a graph. Every branch runs down a column of its own, with a parent in the middle
/// above its children. Nodes that are joined to nothing share the last column.
class Grid {
public:
    explicit Grid(const UpgradeGraph& graph) : _graph(graph) {
        std::vector<const Node*> loners;
        for (const Node* node : graph.Nodes) {
            if (graph.GetPrevious(*node)) continue;
            if (graph.GetConnections(*node).empty()) {
                loners.push_back(node);
            } else {
                Place(*node, 0);
            }
        }
        for (int row = 0; const Node* node : loners) _cells[node->Id] = Vec2(_columns, row++);
        if (!loners.empty()) ++_columns;
    }

    /// In cells from the middle of the top row, with +Y up.
    Vec2 PlaceOf(int id) const { return {_cells.at(id).x - (_columns - 1) / 2, -_cells.at(id).y}; }

private:
    void Place(const Node& node, float row) {
        const float first = _columns;
        for (const Node* child : _graph.GetConnections(node)) Place(*child, row + 1);
        if (_columns == first) ++_columns;
        _cells[node.Id] = {(first + _columns - 1) / 2, row};
    }

    const UpgradeGraph& _graph;
    std::map<int, Vec2> _cells;
    float _columns = 0;
};

/// Adds a child that extends `base`, and gives its parameters.
DataNode& AddChild(DataNode& tree, std::string name, const DataNode& base, Vec2 position) {
    DataNode& child = tree.Open("Children").Open(std::move(name));
    child.Set("Extends", base);
    DataNode& with = child.Open("With");
    with.Set("Position", tree.NewNumbers({position.x, position.y}));
    return with;
}

/// Fills an `UpgradeTree` with a `Button` for each node of its graph and a `Link` for each connection, `Cell` apart.
/// The button of node 0 of the graph "Electric" is the child "Electric_1"; the description may add to it.
DataNode UpgradeTreeLayout(const DataNode& description) {
    const auto graph = ReadValue<Ref<UpgradeGraph>>(description["UpgradeTree"]["Graph"]);
    const auto cell = ReadValue<Vec2>(description["Cell"]);
    const Grid grid(*graph);

    DataNode tree = description.NewMap();
    for (const auto& [parent, child] : graph->Connections) {
        const Vec2 from = grid.PlaceOf(parent) * cell;
        const Vec2 step = grid.PlaceOf(child) * cell - from;
        DataNode& with = AddChild(tree, fmt::format("Link{}", child), description["Link"], from);
        with.Set("Size", tree.NewNumbers({glm::length(step), 0}));
        with.Set("Rotation", tree.NewNumbers({0, 0, glm::degrees(std::atan2(step.y, step.x))}));
    }
    for (const Node* node : graph->Nodes) {
        const std::string name = fmt::format("{}_{}", graph->AssetName(), node->Id + 1);
        AddChild(tree, name, description["Button"], grid.PlaceOf(node->Id) * cell)
            .Set("Id", tree.NewScalar(std::to_string(node->Id)));
    }
    tree.Merge(description);
    for (const char* key : {"Format", "Button", "Link", "Cell"}) tree.Remove(key);
    return tree;
}

}  // namespace

REGISTER_FORMAT(UpgradeTreeLayout, UpgradeTreeLayout);

}  // namespace Quorvil
