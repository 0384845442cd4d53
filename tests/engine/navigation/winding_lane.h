/*
 * Gives navigation tests a loaded scene with a fixed start and goal, and the means to change and
 * probe it. Cuts and graphs are looked up by name, so they can be used once the constructor has
 * loaded the scene. Send builds on Place and starts a request from the seeker on the same walker,
 * but leaves it to the caller to step the world.
 */
#pragma once

#include "engine/assets/assets.h"
#include "engine/navigation/nav_cut.h"
#include "engine/navigation/nav_graph.h"
#include "engine/navigation/path_follower.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/physics.h"
#include "support/world_test.h"

namespace Engine {

/// The scene "WindingLane", which has a map of itself.
class WindingLane : public WorldTest {
protected:
    static constexpr Vec3 Start{0, 0, 0};
    static constexpr Vec3 Goal{2.8f, 0, 3};

    WindingLane() { Scenes::Load("WindingLane"); }

    static NavCut& Cut(std::string_view name) { return Scenes::FindObject(name)->Require<NavCut>(); }
    static PathRequest ToGoal(Vec3 from) { return {.Graph = NavGraph::Find("Lanes"), .From = from, .To = Goal}; }

    static PathFollower& Place(Vec3 position, float speed = 0.5f, float radius = 0.1f) {
        auto& follower = Instantiate(Assets::Load<SceneObject>("Prefabs/Walker")).Require<PathFollower>();
        follower.MaxSpeed = speed;
        follower.Radius = radius;
        follower.Teleport(position);
        return follower;
    }
    static PathFollower& Send(Vec3 position, float speed = 0.5f, float radius = 0.1f) {
        PathFollower& follower = Place(position, speed, radius);
        follower.Object().Require<Seeker>().StartPath(ToGoal(position));
        return follower;
    }

    /// Whether there is floor all round a point.
    static bool HasRoom(Vec3 point, float radius) {
        const LayerMask ground = LayerMask::Of({"Ground"});
        for (float yaw = 0; yaw < 360; yaw += 45) {
            // Eight points on the circle are tested, one for each 45 degrees. Floor counts from
            // 0.02 below the point's height to 0.1 above it, so ground that lies 0.05 lower gives
            // false.
            const Vec3 rim = point + Euler(0, yaw, 0) * Vec3(0, 0, radius);
            if (!Physics::Linecast(rim + Vec3(0, 0.1f, 0), rim - Vec3(0, 0.02f, 0), ground)) return false;
        }
        return true;
    }
};

}  // namespace Engine
