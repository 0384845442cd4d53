#pragma once

#include <deque>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <DetourCrowd.h>
#include <btBulletCollisionCommon.h>

#include "steady_fight.h"

namespace Quorvil::Bench {

/// A copy of a fight's creeps and triggers in a `dtCrowd` and a Bullet collision world, with none of the game's code:
/// what it costs merely to walk them and to know who is in whose range. Both libraries run on their cheapest settings
/// that still do the job. The fight's level must outlive it.
class BareFloor {
public:
    explicit BareFloor(const SteadyFight& fight);

    /// One update of the crowd and one collision pass. Gives their processor time.
    double Step();

    int TriggerCount() const { return _triggerCount; }
    /// Pairs of a trigger and a creep that were tested in the last pass.
    int PairCount() const { return _dispatcher.getNumManifolds(); }
    /// Metres a second.
    float MeanSpeed();

private:
    struct Volume {
        std::unique_ptr<btCollisionShape> Shape;
        btCollisionObject Object;
    };
    struct Walker {
        dtCrowdAgentParams Parameters;
        Vec3 Start;
        Vec3 Goal;
        int Agent = 0;
        std::vector<std::pair<btCollisionObject*, Vec3>> Carried;  ///< With their offsets from the agent.
    };

    void AddWalker(const SteadyFight::Walker& original);
    btCollisionObject& AddVolume(const Collider& collider);
    void Send(Walker& walker, Vec3 from);
    Vec3 PositionOf(const Walker& walker);

    dtCrowd _crowd;
    std::vector<Walker> _walkers;
    std::deque<Volume> _volumes;
    int _triggerCount = 0;

    btSphereBoxCollisionAlgorithm::CreateFunc _sphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc _boxSphere;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};
};

}  // namespace Quorvil::Bench
