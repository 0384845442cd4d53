/*
 * Keeps each graph in the world's list from waking until it is destroyed, and finds or loads
 * graphs through that list.
 */
#include "engine/navigation/nav_graph.h"

#include "engine/assets/fields.h"
#include "engine/navigation/navigation_world.h"
#include "engine/scene/world.h"

namespace Engine {

NavGraph* NavGraph::Find(std::string_view name) {
    const std::vector<NavGraph*>& graphs = World::Get<NavigationWorld>().Graphs;
    // Graphs join at the back as they wake, so of two with one name the first to wake is found.
    const auto found = std::ranges::find(graphs, name, &NavGraph::Name);
    return found == graphs.end() ? nullptr : *found;
}

void NavGraph::LoadAll() {
    for (NavGraph* graph : World::Get<NavigationWorld>().Graphs) graph->Load();
}

void NavGraph::Describe(Fields& fields) {
    fields.Required("Name", _name);
}

void NavGraph::Awake() {
    World::Get<NavigationWorld>().Graphs.push_back(this);
}

void NavGraph::OnDestroy() {
    std::erase(World::Get<NavigationWorld>().Graphs, this);
}

}  // namespace Engine
