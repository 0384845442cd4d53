/*
 * Links places into a graph that can be walked whole, followed by the first open connection, or
 * followed by the nearest one. Connections may hold null entries, which the walks skip and
 * CheckNull removes.
 */
#include "match/routes/waypoint.h"

#include "engine/assets/fields.h"

namespace Quorvil {

REGISTER_TYPE(Waypoint);

void Waypoint::Describe(Fields& fields) {
    fields.Optional("Connections", Connections);
    fields.Optional("Blocked", Blocked);
}

// A point that two others lead to is visited twice. The action must not change the connections of
// a point further up, whose loop is still running.
void Waypoint::Foreach(Waypoint& point, const std::function<void(Waypoint&)>& action) {
    action(point);
    for (Waypoint* next : point.Connections) {
        if (next) Foreach(*next, action);
    }
}

Waypoint* Waypoint::GetNext() const {
    const auto open = std::ranges::find_if(Connections, [](const Waypoint* next) { return next && !next->Blocked; });
    return open != Connections.end() ? open->Get() : nullptr;
}

void Waypoint::CheckNull() {
    std::erase_if(Connections, [](const Waypoint* next) { return next == nullptr; });
}

// Ends at the first point with no open connection; a lone waypoint gives just its own position.
std::vector<Vec3> Waypoint::CalculatePath() const {
    std::vector<Vec3> path{Position()};
    for (const Waypoint* next = Nearest(true); next; next = next->Nearest(false)) path.push_back(next->Position());
    return path;
}

const Waypoint* Waypoint::Nearest(bool evenIfBlocked) const {
    const Waypoint* nearest = nullptr;
    float shortest = Infinity;
    for (const Waypoint* next : Connections) {
        if (!next || (next->Blocked && !evenIfBlocked)) continue;
        const float distance = Distance(Position(), next->Position());
        // Strictly shorter, so of two equally near connections the earlier one wins.
        if (distance < shortest) {
            nearest = next;
            shortest = distance;
        }
    }
    return nearest;
}

}  // namespace Quorvil
