#pragma once

#include "engine/navigation/nav_spot.h"
#include "engine/navigation/path.h"
#include "engine/navigation/path_cursor.h"
#include "engine/scene/component.h"

namespace Engine {

class Crowd;
class GroundGraph;
struct Agent;

/// Moves its object along the latest path that its `Seeker` found, on the ground or through the air as the graph has
/// it. Without a path, or when stopped, it leaves the object alone. Disabling it, or the end of the graph's scene,
/// clears the path.
///
/// A closed cut stops it unless it is already inside. When cuts have changed and no new path comes within half a
/// second, it finds its own way to the same goal.
class PathFollower : public Component {
public:
    void Describe(Fields& fields) override;

    /// Moves the object at once, and clears the path.
    void Teleport(Vec3 position);
    /// Paths that were asked for before this are not taken either.
    void ClearPath();
    /// Asks for a path from where it is; it needs no seeker for that.
    void SetDestination(Ref<NavGraph> graph, Vec3 destination);

    /// Stays true at the end of the path.
    bool HasPath() const { return _path && _path->Request.Graph.Life().IsAlive(); }
    bool HasReachedEnd() const;
    Vec3 Velocity() const { return _velocity; }

    float MaxSpeed = 1;
    float Radius = 0.12f;  ///< The room it wants from walls and neighbours.
    bool IsStopped = false;
    bool EnableRotation = true;  ///< Whether it turns the object, about the vertical, to face where it goes.

private:
    friend class Avoidance;
    friend class NavigationWorld;

    void OnEnable() override;
    void OnDisable() override;

    void Adopt(PathHandle path);
    bool WantsNewPath() const;
    Agent AsAgent(int rank) const;
    void Move(const Agent& agent, Crowd& crowd, float seconds);
    Vec3 Walk(const Agent& agent, std::span<const Agent* const> neighbours, float seconds);
    Vec3 Fly(const Agent& agent, std::span<const Agent* const> neighbours, float seconds);

    PathHandle _path;
    PathCursor _cursor;
    Ref<GroundGraph> _ground;  ///< Nothing on a path through the air.
    NavSpot _spot;
    std::uint32_t _spotBake = 0;
    Vec3 _velocity{0};
    float _doubt = 0;              ///< Seconds for which the path has been outdated, or the way blocked.
    std::uint32_t _clearings = 0;  ///< Tells requests made before a `ClearPath` from later ones.
    bool _avoids = false;
};

}  // namespace Engine
