/*
 * Takes an object along its adopted path, one step a frame. `NavigationWorld` hands over paths
 * through `Adopt`, collects an `AsAgent` record from each follower in its list and then calls
 * `Move`, which walks on the mesh of a ground graph or flies through another kind. Walking builds
 * up doubt while the path is outdated or the way blocked, and `WantsNewPath` reports when that has
 * lasted long enough for a new search.
 */
#include "engine/navigation/path_follower.h"

#include "engine/assets/fields.h"
#include "engine/navigation/ground_graph.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_world.h"
#include "engine/navigation/steering.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Long enough that a cut which is closed only to try it out sends nobody back.
constexpr float Patience = 0.5f;
constexpr float ArrivalDistance = 0.05f;
// Seconds in which about two thirds of a change are made.
constexpr float WalkerResponse = 0.12f;
constexpr float FlyerResponse = 0.25f;
constexpr float TurnResponse = 0.12f;
constexpr float MinSpeedToTurn = 0.03f;
/// A step that gets less far than this share of its length has met a wall.
constexpr float BlockedShare = 0.25f;

float Blend(float seconds, float response) {
    // A frame of 0.03 s with a response of 0.12 s makes 0.03 / 0.15, a fifth of the change. The
    // share stays below 1, so a long frame cannot overshoot.
    return seconds / (seconds + response);
}

}  // namespace

REGISTER_TYPE(PathFollower);

void PathFollower::Describe(Fields& fields) {
    fields.Optional("MaxSpeed", MaxSpeed).NotNegative();
    fields.Optional("Radius", Radius).Positive();
    fields.Optional("IsStopped", IsStopped);
    fields.Optional("EnableRotation", EnableRotation);
}

void PathFollower::OnEnable() {
    World::Get<NavigationWorld>().Followers.push_back(this);
}

void PathFollower::OnDisable() {
    std::erase(World::Get<NavigationWorld>().Followers, this);
    ClearPath();
}

void PathFollower::Teleport(Vec3 position) {
    Object().SetPosition(position);
    ClearPath();
}

void PathFollower::ClearPath() {
    _path.reset();
    _cursor = {};
    _ground = nullptr;
    _velocity = Vectors::Zero;
    ++_clearings;
}

void PathFollower::SetDestination(Ref<NavGraph> graph, Vec3 destination) {
    World::Get<NavigationWorld>().Request({.Graph = graph, .From = Position(), .To = destination}, this, nullptr, {});
}

bool PathFollower::HasReachedEnd() const {
    if (!HasPath()) return false;
    return Distance(Position(), _cursor.End()) <= ArrivalDistance;
}

void PathFollower::Adopt(PathHandle path) {
    // Reset even for an error, which leaves the old path in use and makes the follower wait out
    // its patience again before the next search.
    _doubt = 0;
    if (path->HasError()) return;
    _path = std::move(path);
    // The cursor only views the points; `_path` keeps them alive, so the two must be replaced
    // together.
    _cursor = PathCursor(_path->Points, _path->Length);
    _ground = dynamic_cast<GroundGraph*>(_path->Request.Graph.Get());
    _spot = {};
}

bool PathFollower::WantsNewPath() const {
    return HasPath() && _doubt >= Patience;
}

Agent PathFollower::AsAgent(int rank) const {
    return {Position(), _velocity, Radius, std::max(MaxSpeed, 0.0f), rank, HasPath() && !_ground};
}

void PathFollower::Move(const Agent& agent, Crowd& crowd, float seconds) {
    if (IsStopped || !HasPath()) {
        _velocity = Vectors::Zero;
        return;
    }
    const auto neighbours = _avoids ? crowd.Around(agent) : std::span<const Agent* const>();
    const Vec3 position = _ground ? Walk(agent, neighbours, seconds) : Fly(agent, neighbours, seconds);
    if (EnableRotation && Length(Flat(_velocity)) > MinSpeedToTurn) {
        const Quat facing = LookRotation(Flat(_velocity));
        Object().SetPose(position, Lerp(Object().Rotation(), facing, Blend(seconds, TurnResponse)));
    } else {
        Object().SetPosition(position);
    }
}

Vec3 PathFollower::Walk(const Agent& agent, std::span<const Agent* const> neighbours, float seconds) {
    const NavMesh* mesh = _ground->Mesh();
    if (!mesh) return agent.Position;
    const bool movedByOthers = Distance(_spot.Position, agent.Position) > ArrivalDistance;
    // The spot is kept from step to step. It is looked up again after a new path, when something
    // else moved the object by more than 5 cm, or after a new bake, since a polygon reference
    // belongs to its own mesh.
    if (!_spot || movedByOthers || _spotBake != _ground->BakeCount()) {
        // No cut counts as closed here, so a follower inside a closed one keeps its place.
        _spot = mesh->Nearest(agent.Position, 0);
        _spotBake = _ground->BakeCount();
    }

    _cursor.Advance(_spot.Position);
    const Vec3 wanted = SteerOnGround(agent, _cursor, mesh->Clearance(), neighbours);
    _velocity = MoveTowards(Vectors::Zero, Lerp(_velocity, wanted, Blend(seconds, WalkerResponse)), agent.MaxSpeed);

    const Vec3 from = _spot.Position;
    const Vec3 step = _velocity * seconds;
    // Cuts under the spot itself do not block, so a follower can walk out of one that closed on
    // it. With cuts 0b011 closed and the spot in 0b001, only 0b010 stops it.
    _spot = mesh->Slide(_spot, from + step, _ground->ClosedCuts() & ~mesh->CutsAt(_spot));

    const bool blocked = Length(Flat(_spot.Position - from)) < Length(step) * BlockedShare;
    const bool outdated = _path->Layout != _ground->Layout();
    // One step without trouble clears the doubt, so only unbroken trouble adds up. Being held up
    // at the end of the path does not count.
    _doubt = outdated || (blocked && !HasReachedEnd()) ? _doubt + seconds : 0;
    return _spot.Position;
}

Vec3 PathFollower::Fly(const Agent& agent, std::span<const Agent* const> neighbours, float seconds) {
    _velocity = Lerp(_velocity, SteerInAir(agent, _cursor.End(), neighbours), Blend(seconds, FlyerResponse));
    const Vec3 position = agent.Position + _velocity * seconds;
    // One that starts outside the box flies into it, and does not jump there.
    NavGraph& air = *_path->Request.Graph;
    // A point that comes back unchanged counts as inside, and only from there is the step held to
    // the graph.
    return air.NearestPoint(agent.Position) == agent.Position ? air.NearestPoint(position) : position;
}

}  // namespace Engine
