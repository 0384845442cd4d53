/*
 * Fires pooled shots from a fixed gun position at creeps that stand still, and measures the harm
 * done and how many shots the pool still counts as live. The tests cover the ways a shot can end:
 * a hit, a building, its timer, the reuse of its target and a change of level. Shots are taken
 * from a pool shared through a service, so the tests also check that a shot goes back there once
 * and is lent to one user at a time.
 */
#include <set>

#include "combat/projectiles/alternative_mode_projectile.h"
#include "combat/projectiles/aoe_damage.h"
#include "combat/projectiles/cannon_projectile.h"
#include "combat/projectiles/drone_projectile.h"
#include "combat/projectiles/projectiles_pool.h"
#include "combat/projectiles/rocket_projectile.h"
#include "support/tower_test.h"

namespace Quorvil {
namespace {

class Projectiles : public TowerTest {
protected:
    static constexpr Vec3 Gun{0, 0.2f, -1};

    void SetUp() override { LoadArena(); }

    template <class T>
    static ProjectilesPool<T>& Pool() {
        return Service<ProjectilesPool<T>>();
    }

    template <class T>
    static T& Fire(CreepUnit* target = nullptr, Quat rotation = NoRotation) {
        T& shot = Pool<T>().Spawn(Gun, rotation);
        shot.Setup(100, {}, target, 1);
        return shot;
    }
};

TEST_F(Projectiles, AStraightShotHitsOnceHoweverLongTheFrame) {
    const CreepUnit& creep = Dummy(LaneMiddle, "Mite");
    float harm = 0;
    // A longer frame moves the shot further in one step, so a check of its position alone could
    // jump over the creep.
    for (const float frameTime : {FrameTime, 1.0f / 20, 0.1f}) {
        Fire<DroneProjectile>();
        Step(30, frameTime);
        // The macro evaluates its arguments once, so the expected total runs 100, 200, 300 over
        // the three frame times.
        EXPECT_EQ(Harm(creep), harm += 100);
        EXPECT_EQ(Pool<DroneProjectile>().LiveCount(), 0);
    }
}

TEST_F(Projectiles, ABuildingStopsAShotAndAMissRunsOut) {
    const CreepUnit& creep = Dummy();
    // Only 0.05 thick and placed between the gun at z = -1 and the creep, so a shot that skipped
    // through it would do harm.
    Spawn("{Layer: Buildings, Position: [0, 0.5, 0], BoxCollider: {Size: [1, 1, 0.05]}}");
    Fire<DroneProjectile>();
    // Turned upwards to meet nothing, so that only its timer can end it. The timer is read before
    // the first step, while it still holds the whole lifetime.
    const float lifetime = Fire<DroneProjectile>(nullptr, Euler(-90, 0, 0)).Timer;
    StepSeconds(lifetime - 0.1f);
    // The one left is the upward shot, 0.1 s before its end; the other has already met the wall.
    EXPECT_EQ(Pool<DroneProjectile>().LiveCount(), 1);
    StepSeconds(0.2f);
    EXPECT_EQ(Pool<DroneProjectile>().LiveCount(), 0);
    EXPECT_EQ(Harm(creep), 0);
}

TEST_F(Projectiles, SplashReachesNeighboursAndFlyersLess) {
    CreepUnit& target = Dummy();
    const CreepUnit& neighbour = Dummy({0.4f, 0, 2});
    const CreepUnit& flyer = Dummy({-0.4f, 0, 2});
    const CreepUnit& distant = Dummy({1.2f, 0, 2});
    flyer.Object().SetTag(std::string(CreepTags::Flying));

    const float flyerShare = Fire<RocketProjectile>(&target).DronesDamageMultiplier;
    StepSeconds(2);
    EXPECT_NEAR(Harm(target), 70, 0.1f);
    EXPECT_NEAR(Harm(neighbour), 70, 0.1f);
    EXPECT_NEAR(Harm(flyer), 70 * flyerShare, 0.1f);

    Fire<AlternativeModeProjectile>();
    StepSeconds(2);
    // 70 from the rocket and 70 from this shot.
    EXPECT_NEAR(Harm(neighbour), 140, 0.1f);

    // The neighbour is 0.4 from the centre and gets 10 more, 150 in all; the distant creep at 1.2
    // is outside the range of 0.6.
    auto& area = Spawn("{Position: [0, 0, 2], AoeDamage: {Mask: Creep, Range: 0.6}}").Require<AoeDamage>();
    area.ApplyDamage(10);
    EXPECT_NEAR(Harm(neighbour), 150, 0.1f);
    EXPECT_EQ(Harm(distant), 0);
}

TEST_F(Projectiles, AHomingShotDoesNotFollowACreepIntoItsNextLife) {
    CreepUnit& creep = Dummy();
    Fire<CannonProjectile>(&creep);
    Step(3);
    // The shot is still in the air here, and its pointer now leads to a creep that has begun
    // another life.
    Recycle(creep);
    Step();
    EXPECT_EQ(Pool<CannonProjectile>().LiveCount(), 0);
    EXPECT_EQ(Harm(creep), 0);
}

TEST_F(Projectiles, AShotReturnedTwiceIsLentOutOnce) {
    auto& pool = Pool<DroneProjectile>();
    DroneProjectile& shot = Fire<DroneProjectile>();
    pool.Return(shot);
    pool.Return(shot);

    std::set<int> ids;
    // No step runs between these shots, so none comes back to the pool meanwhile. Had the double
    // return stored the shot twice, two of the 50 would share an Id and the set would hold 49.
    for (int i = 0; i < 50; ++i) ids.insert(Fire<DroneProjectile>().Id);
    EXPECT_EQ(ids.size(), 50u);
}

TEST_F(Projectiles, NoShotFliesOnIntoTheNextLevel) {
    Fire<DroneProjectile>(nullptr, Euler(-90, 0, 0));
    BeginArena();
    EXPECT_EQ(Pool<DroneProjectile>().LiveCount(), 0);
}

}  // namespace
}  // namespace Quorvil
