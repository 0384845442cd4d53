/*
 * Loads each mission for real and checks its geometry: creeps can reach the base, gates can close,
 * towers have something to shoot at, and pads and secrets can be aimed at. The test builds up a
 * list of places where creeps walk, first with the gates as loaded and then for each allowed set
 * of closed gates. Only then does it go through the pads, because a tower passes if it can hit at
 * least one place on that list. Lines of fire and of aim are tested with physics queries against
 * the level's own colliders.
 */
#include <bit>

#include "engine/navigation/nav_cut.h"
#include "engine/navigation/nav_graph.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/physics.h"
#include "match/drops/secret_item.h"
#include "match/gates/path_blocker.h"
#include "match/routes/creeps_target.h"
#include "match/routes/spawner_seeker.h"
#include "match/routes/waypoint.h"
#include "support/content_test.h"

namespace Quorvil {
namespace {

constexpr float EyeHeight = 1.7f;
constexpr float CreepHeight = 0.27f;
constexpr float MaxTilt = 60;
constexpr float Stride = 0.1f;

/// A mission, running, with its real colliders and lanes.
class EachMap : public ContentTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Boot();
        Scenes::Load(Missions::SceneName(GetParam()));
        Step(3);
    }

    /// From every spawn point to each of its goals, with the gates as they are.
    std::vector<PathHandle> Routes() {
        Seeker& seeker = Scenes::Create("Scout").Add<Seeker>();
        std::vector<PathHandle> routes;
        for (const Spawner* spawner : Game().Spawners()) {
            for (const SceneObject* goal : spawner->Goals()) {
                routes.push_back(seeker.StartPath({.Graph = NavGraph::Find("Lines_Mesh"),
                                                   .From = spawner->StartPoint->Position(),
                                                   .To = goal->Position()}));
            }
        }
        // The handles are filled in while the game steps, so their paths may be read only after
        // this wait.
        EXPECT_TRUE(StepUntil([&] { return !seeker.IsPending(); }, 2));
        return routes;
    }

    bool GateMayClose() {
        // Stays empty until the callback has run, which tells a missing answer from a refusal.
        std::optional<bool> answer;
        Scenes::Find<SpawnerSeeker>()->CannAllSpawnersReach(&Game(), [&](bool reached) { answer = reached; });
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }, 2));
        return answer.value_or(false);
    }

    static void AddWalked(const Path& route, std::vector<Vec3>& places) {
        for (std::size_t i = 1; i < route.Points.size(); ++i) {
            // Adds the start of each stretch but not its end, which the next one begins with. A
            // stretch of 0.25 gives places at 0, 0.1 and 0.2; the next move stops exactly on the
            // end, so the comparison is sure to finish.
            for (Vec3 at = route.Points[i - 1]; at != route.Points[i]; at = MoveTowards(at, route.Points[i], Stride)) {
                places.push_back(at);
            }
        }
    }

    /// Whether a ray on those layers meets it first, from some place to which the player can teleport.
    static bool CanBeAimedAt(const SceneObject& target, LayerMask mask, float reach) {
        const Vec3 aim = target.Require<Collider>().WorldBounds().Center();
        const Bounds area = Game().TpMesh->Require<Collider>().WorldBounds();
        // Tries eye positions one unit apart across the bounds of the teleport area, at standing
        // height.
        for (Vec3 eye(area.Min.x, EyeHeight, 0); eye.x < area.Max.x; eye.x += 1) {
            for (eye.z = area.Min.z; eye.z < area.Max.z; eye.z += 1) {
                const auto hit = Physics::Raycast({eye, Normalized(aim - eye)}, reach, mask);
                // A hit on a child of the target counts, but a collider in front of it ends the
                // ray first.
                if (hit && hit->Object().IsUnder(target)) return true;
            }
        }
        return false;
    }
};

TEST_P(EachMap, HasRoutesGatesPadsAndSecretsThatWork) {
    std::vector<Vec3> walked;
    for (const PathHandle& route : Routes()) {
        ASSERT_TRUE(route->IsComplete());
        EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<CreepsTarget>(), [&](const CreepsTarget* base) {
            const auto& trigger = base->Object().Require<Collider>();
            // ClosestPoint gives back the point itself when it lies inside, so the route must end
            // within the base's trigger.
            return trigger.IsTrigger() && trigger.ClosestPoint(route->Points.back()) == route->Points.back();
        }));
        AddWalked(*route, walked);
    }

    // Every set of closed gates. One alone must be allowed, or it is only a trap for the player's click.
    const auto gates = Scenes::FindAll<PathBlocker>();
    // Each bit stands for one gate. With three gates the loop runs from 1 to 7, and 5, binary 101,
    // closes the first and the third. Without gates it does not run at all.
    for (unsigned closed = 1; closed < 1u << gates.size(); ++closed) {
        for (std::size_t i = 0; i < gates.size(); ++i) gates[i]->Object().Require<NavCut>().SetEnabled(closed >> i & 1);
        const bool allowed = GateMayClose();
        // A single bit means one closed gate, which must be allowed; larger sets may be refused.
        // bit_width turns that bit into a number from 1, so 4 is reported as Gate3.
        EXPECT_TRUE(allowed || !std::has_single_bit(closed)) << "Gate" << std::bit_width(closed) << " can never close";
        if (!allowed) continue;
        for (const PathHandle& route : Routes()) {
            // A set may be allowed although some goal is cut off, so only complete routes add
            // places.
            if (route->IsComplete()) AddWalked(*route, walked);
        }
    }

    // A pad may be too far back for the short-ranged kinds, but not for the tower that every player has.
    const float cannonRange = Assets::Load<TowerBase>("Prefabs/Towers/Cannon1").AttackRange.x;
    const auto towers = Assets::LoadAll<TowerBase>("Prefabs/Towers");
    for (Platform* pad : Scenes::FindAll<Platform>()) {
        for (const TowerBase* tower : towers) {
            // The pivot's position comes from the prefab and serves here as an offset from the
            // pad.
            const Vec3 eye = pad->Position() + tower->HorizontalPivots.front()->Position();
            const auto isUnderFire = [&](Vec3 place) {
                const float distance = Distance(pad->Position(), place);
                // A tower with a range of 1.5 is still tested up to the cannon's if that is
                // longer. AttackRange.y is the inner limit, within which the tower cannot hit.
                return distance < std::max(tower->AttackRange.x, cannonRange) && distance > tower->AttackRange.y &&
                       Angle(Flat(place - eye), place - eye) < MaxTilt &&
                       !Physics::Linecast(eye, place + Vectors::Up * CreepHeight, LayerMask::Of({"Buildings"}));
            };
            EXPECT_TRUE(std::ranges::any_of(walked, isUnderFire))
                << tower->Object().Name() << " has nothing to shoot at from " << pad->Object().Name();
        }
        pad->Object().Require<Collider>().SetEnabled(true);  // The tutorial's starts switched off.
        const float reach = Described("Prefabs/UI/TowerMenu", "TowerMenu")["DistanceToClose"].AsFloat();
        // Buildings are in the mask so that one standing in front of the pad blocks the aim.
        EXPECT_TRUE(CanBeAimedAt(pad->Object(), LayerMask::Of({"Interactable", "Buildings"}), reach))
            << pad->DebugName();
    }

    const DataNode shot = Described("Prefabs/Projectiles/DroneShot", "DroneProjectile");
    for (const SecretItem* secret : Scenes::FindAll<SecretItem>()) {
        // The reach is how far a drone shot flies in its lifetime: at a speed of 20 and a timer of
        // 1.5 it would be 30.
        EXPECT_TRUE(CanBeAimedAt(secret->Object(), ReadValue<LayerMask>(shot["HitMask"]),
                                 shot["Speed"].AsFloat() * shot["Timer"].AsFloat()));
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, EachMap, testing::Range(0, Missions::Count));

}  // namespace
}  // namespace Quorvil
