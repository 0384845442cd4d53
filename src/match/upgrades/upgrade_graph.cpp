/*
 * Loads the tree of upgrades for one tower or tool and answers questions about its nodes.
 * Connections hold ids only, so the lookups go through GetNode. OnLoaded checks ids, connections
 * and the start node once, and the other methods count on that.
 */
#include "match/upgrades/upgrade_graph.h"

#include "engine/assets/fields.h"
#include "match/upgrades/older_nodes.h"

namespace Quorvil {

REGISTER_TYPE(UpgradeGraph);

void Connection::Read(const DataNode& node) {
    const auto& ids = node.AsList();
    if (ids.size() != 2) node.Fail("expected [parent id, child id]");
    // The order matters: [3, 7] makes 3 the parent and 7 the child.
    Out = ids[0].AsInt();
    In = ids[1].AsInt();
}

void UpgradeGraph::Describe(Fields& fields) {
    fields.Required("Nodes", Nodes).NotEmpty();
    fields.Optional("Connections", Connections);
}

void UpgradeGraph::OnLoaded() {
    for (const auto& node : Nodes) {
        node->Graph = this;
        // GetNode returns the first match, so the second of two nodes with the same id finds the
        // other one and is caught here.
        if (GetNode(node->Id) != node) throw std::runtime_error(fmt::format("two nodes have the id {}", node->Id));
    }
    for (const auto& [parent, child] : Connections) {
        // With both ends known to exist, GetConnections and GetPrevious need not expect a null for
        // a connection's node.
        if (GetNode(parent) && GetNode(child)) continue;
        throw std::runtime_error(fmt::format("the connection [{}, {}] names a node that is not there", parent, child));
    }
    GetStartNode();
}

Node* UpgradeGraph::GetNode(int id) const {
    const auto found = std::ranges::find(Nodes, id, &Node::Id);
    return found == Nodes.end() ? nullptr : found->Get();
}

Node& UpgradeGraph::GetStartNode() const {
    const auto found = std::ranges::find(Nodes, true, &Node::IsStart);
    if (found == Nodes.end()) throw std::runtime_error("no node is marked IsStart");
    return **found;
}

std::vector<Node*> UpgradeGraph::GetConnections(const Node& node) const {
    std::vector<Node*> children;
    for (const Connection& connection : GetOutConnections(node)) children.push_back(GetNode(connection.In));
    return children;
}

// Filters a copy, so the graph's own list stays whole and the children keep their order in the
// data.
std::vector<Connection> UpgradeGraph::GetOutConnections(const Node& node) const {
    std::vector<Connection> connections = Connections;
    std::erase_if(connections, [&](const Connection& each) { return each.Out != node.Id; });
    return connections;
}

// Only the first connection that leads to the node counts, so a second parent would be ignored
// here.
Node* UpgradeGraph::GetPrevious(const Node& node) const {
    const auto found = std::ranges::find(Connections, node.Id, &Connection::In);
    return found == Connections.end() ? nullptr : GetNode(found->Out);
}

int UpgradeGraph::GetTotalPoints() const {
    int total = 0;
    for (const auto& node : Nodes) total += node->Cost;
    return total;
}

OlderNodes::Level* UpgradeGraph::GetLargestLevel() const {
    const auto levels = GetAll<OlderNodes::Level>();
    return levels.empty() ? nullptr : std::ranges::min(levels, {}, &OlderNodes::Level::Number);
}

}  // namespace Quorvil
