/*
 * Finds the neighbours that an agent has to heed, by way of a grid over x and z. After Clear, Add
 * enters each agent with its index as its id in the grid, and Around narrows the grid's answer
 * down to agents of the same kind within range.
 */
#include "engine/navigation/crowd.h"

#include <DetourProximityGrid.h>

namespace Engine {
namespace {

constexpr float CellSize = 0.5f;
/// How far beyond its own radius an agent looks: a large neighbour's radius, and room to swerve in.
constexpr float Sight = 0.45f;
constexpr int MaxNeighbours = 64;

}  // namespace

Crowd::Crowd() : _grid(std::make_unique<dtProximityGrid>()) {
    _grid->init(Capacity, CellSize);
}

Crowd::~Crowd() = default;

void Crowd::Clear() {
    if (_agents.empty()) return;
    _agents.clear();
    _grid->clear();
}

void Crowd::Add(const Agent& agent) {
    if (_agents.size() == Capacity) return;
    const Vec3 at = agent.Position;
    // Entered as a point, an agent takes up one cell, so a pool of Capacity entries is enough.
    _grid->addItem(static_cast<unsigned short>(_agents.size()), at.x, at.z, at.x, at.z);
    _agents.push_back(agent);
}

std::span<const Agent* const> Crowd::Around(const Agent& agent) {
    const float range = agent.Radius + Sight;
    const Vec3 at = agent.Position;
    std::array<unsigned short, MaxNeighbours> ids;
    const int count =
        _grid->queryItems(at.x - range, at.z - range, at.x + range, at.z + range, ids.data(), MaxNeighbours);
    _found.clear();
    for (const unsigned short id : std::span(ids).first(count)) {
        const Agent& other = _agents[id];
        // The grid answers by whole cells and knows no height, so the true distance is tested
        // here. The rank leaves out the agent itself.
        if (other.Rank != agent.Rank && other.Flies == agent.Flies &&
            SquaredDistance(other.Position, at) < range * range) {
            // This points into the list of agents, so an Add that makes it grow spoils the result
            // too.
            _found.push_back(&other);
        }
    }
    return _found;
}

}  // namespace Engine
