#pragma once

#include <functional>
#include <vector>

#include "core/prelude.h"

namespace Quorvil {

/// Marks a place and a facing, such as where a spawner's creeps start. Connections must form no cycle.
class Waypoint : public Component {
public:
    /// Depth first, starting with `point` itself.
    static void Foreach(Waypoint& point, const std::function<void(Waypoint&)>& action);

    void Describe(Fields& fields) override;
    void SetPosition(Vec3 position) { Object().SetPosition(position); }

    void AddConnection(Waypoint& waypoint) { Connections.emplace_back(&waypoint); }
    /// The first connection that is not blocked, or null.
    Waypoint* GetNext() const;
    /// Forgets the connections that are gone.
    void CheckNull();
    /// The positions from here on, always by the nearest connection. Only the first step may be to a blocked one.
    std::vector<Vec3> CalculatePath() const;

    std::vector<Ref<Waypoint>> Connections;
    bool Blocked = false;

private:
    const Waypoint* Nearest(bool evenIfBlocked) const;
};

}  // namespace Quorvil
