/*
 * Rebuilds a staged fight inside a bare `dtCrowd` and a Bullet collision world, so that the
 * walking and the range tests can be timed on their own. The constructor copies each walker with
 * the colliders it carries, then the triggers that belong to no creep. After that `Step` drives
 * everything. The crowd owns the positions, and the collision objects are set to them before the
 * clock starts, so each collision pass sees the agents where the previous update left them.
 */
#include "bare_floor.h"

#include "engine/navigation/ground_graph.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/path_follower.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "meters.h"

namespace Quorvil::Bench {
namespace {

// Collision groups, so that only a trigger and a creep make a pair.
constexpr int Creeps = 1;
// The two values are separate bits, because Bullet tests one object's group against the other's
// mask with a bitwise and.
constexpr int Triggers = 2;

// Metres. The sight is what the game's own steering has.
constexpr float LargestRadius = 0.5f;
constexpr float Sight = 0.45f;
constexpr float ArrivalDistance = 1;
constexpr float Acceleration = 8;
constexpr float Separation = 0.2f;

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

// Bullet's capsule takes the length between the centres of its round ends, not the whole height. A
// radius of 0.25 and a half size of 0.5 give a straight part of 1 and a height of 1.5. Any kind
// but a box or a sphere becomes a capsule.
std::unique_ptr<btCollisionShape> ShapeLike(const Shape& shape) {
    if (shape.Type == Shape::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(shape.HalfSize));
    if (shape.Type == Shape::Kind::Sphere) return std::make_unique<btSphereShape>(shape.Radius);
    return std::make_unique<btCapsuleShape>(shape.Radius, 2 * shape.HalfSize.y);
}

}  // namespace

BareFloor::BareFloor(const SteadyFight& fight) {
    // The crowd has one slot for each walker and none to spare.
    _crowd.init(static_cast<int>(fight.Walkers().size()), LargestRadius,
                &Scenes::Find<GroundGraph>()->Mesh()->Polygons());
    // Left to itself, Bullet takes its general and far slower search for the commonest pair.
    _boxSphere.m_swapped = true;
    // The dispatcher looks an algorithm up by the two shape types in their order, so both orders
    // are registered. It keeps bare pointers, which is why the functions are members declared
    // ahead of it.
    _dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &_sphereBox);
    _dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &_boxSphere);

    for (const SteadyFight::Walker& walker : fight.Walkers()) AddWalker(walker);
    for (const PhysicsWorld::Trigger& trigger : World::Get<PhysicsWorld>().AllTriggers()) {
        // A creep's own triggers move with its walker. A copy made here would stand still.
        if (!trigger.Volume->Object().GetInParents<CreepUnit>()) AddVolume(*trigger.Volume);
    }
}

void BareFloor::AddWalker(const SteadyFight::Walker& original) {
    const CreepUnit& creep = *original.Creep;
    // This reference holds only until `_walkers` grows again, and nothing below adds to it.
    Walker& walker = _walkers.emplace_back(Walker{
        .Parameters = {.radius = creep.Agent->Radius,
                       .height = creep.Collider->Size().y,
                       .maxAcceleration = Acceleration,
                       .maxSpeed = creep.Speed,
                       .collisionQueryRange = creep.Agent->Radius + Sight,
                       .separationWeight = Separation,
                       .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION},
        .Start = original.Way->Points.front(),
        .Goal = original.Way->Points.back(),
    });
    for (const Collider* collider : creep.Object().GetAllInChildren<Collider>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        // The offset is taken once, in world axes, and `Step` adds it unturned to the agent's
        // position.
        walker.Carried.emplace_back(&AddVolume(*collider), collider->WorldShape().Center - creep.Position());
    }
    // The agent begins where the creep stands now, not at the start of its way, so the crowd is as
    // spread out as the fight.
    Send(walker, creep.Position());
}

btCollisionObject& BareFloor::AddVolume(const Collider& collider) {
    const Shape& shape = collider.WorldShape();
    const Quat turn = collider.Object().Rotation();
    // A deque leaves its elements in place as it grows at the end. The Bullet world and `Carried`
    // both hold on to these addresses.
    Volume& volume = _volumes.emplace_back();
    volume.Shape = ShapeLike(shape);
    volume.Object.setCollisionShape(volume.Shape.get());
    volume.Object.setWorldTransform(btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(shape.Center)));

    const bool trigger = collider.IsTrigger();
    // A trigger enters as group 2 with mask 1, anything else as group 1 with mask 2. For two
    // creeps 1 & 2 is 0, so they make no pair.
    _world.addCollisionObject(&volume.Object, trigger ? Triggers : Creeps, trigger ? Creeps : Triggers);
    _triggerCount += trigger;
    return volume.Object;
}

void BareFloor::Send(Walker& walker, Vec3 from) {
    const NavMesh& mesh = *Scenes::Find<GroundGraph>()->Mesh();
    const NavSpot start = mesh.Nearest(from, 0);
    const NavSpot goal = mesh.Nearest(walker.Goal, 0);
    // Detour reads a point as three floats in a row, hence the address of `x`.
    walker.Agent = _crowd.addAgent(&start.Position.x, &walker.Parameters);
    _crowd.requestMoveTarget(walker.Agent, goal.Polygon, &goal.Position.x);
}

Vec3 BareFloor::PositionOf(const Walker& walker) {
    const float* position = _crowd.getAgent(walker.Agent)->npos;
    return {position[0], position[1], position[2]};
}

// Only the two library calls are timed. Sending walkers back and moving their colliders is the
// bench's own work and stays outside the clock.
double BareFloor::Step() {
    for (Walker& walker : _walkers) {
        if (Distance(PositionOf(walker), walker.Goal) < ArrivalDistance) {
            // The old agent has to go first, since its slot is the one that the new agent takes.
            _crowd.removeAgent(walker.Agent);
            Send(walker, walker.Start);
        }
        for (const auto& [object, offset] : walker.Carried) {
            object->getWorldTransform().setOrigin(ToBullet(PositionOf(walker) + offset));
        }
    }

    const double start = ThreadSeconds();
    _crowd.update(TimedGame::FrameSeconds, nullptr);
    _world.performDiscreteCollisionDetection();
    return ThreadSeconds() - start;
}

float BareFloor::MeanSpeed() {
    float sum = 0;
    for (const Walker& walker : _walkers) {
        const float* velocity = _crowd.getAgent(walker.Agent)->vel;
        // Only the level part counts: a velocity of (3, 1, 4) adds 5.
        sum += std::hypot(velocity[0], velocity[2]);
    }
    return sum / static_cast<float>(_walkers.size());
}

}  // namespace Quorvil::Bench
