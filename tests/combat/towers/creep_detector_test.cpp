/*
 * Places creeps around towers and checks which one each tower aims at. Each test changes the
 * scene, steps long enough for a new scan and then reads the target, so an expectation made
 * without that wait would see the earlier choice. The rules covered are priority, loyalty to the
 * current target, line of sight and the creep's kind; the last test looks at the harm and the
 * slowing instead of the target.
 */
#include "engine/motion/animator.h"
#include "support/tower_test.h"

namespace Quorvil {
namespace {

class Detector : public TowerTest {
protected:
    /// Long enough for the triggers to notice and a scan to follow.
    void Scan() { StepSeconds(0.25f); }
};

TEST_F(Detector, ChoosesByPriority) {
    LoadArena();
    TowerBase& tower = BuildTower();
    CreepUnit& near = Dummy({0, 0, 1.8f});
    CreepUnit& far = Dummy({1.1f, 0, 2});
    // Makes the nearer creep the weakest too. The expected target then alternates between the two,
    // so a priority that had no effect would fail in the next case.
    near.Hp.Set(10);
    Scan();

    const struct {
        TargetPriority priority;
        CreepUnit* chosen;
    } cases[] = {{TargetPriority::Nearest, &near},
                 {TargetPriority::Furthest, &far},
                 {TargetPriority::Weakest, &near},
                 {TargetPriority::Toughest, &far}};
    for (const auto& c : cases) {
        tower.Detector->SetPriority(c.priority);
        Scan();
        EXPECT_EQ(TargetOf(tower), c.chosen) << EnumName(c.priority);
    }
}

TEST_F(Detector, KeepsItsTargetUnlessAnotherIsMuchNearer) {
    LoadArena();
    const TowerBase& tower = BuildTower();
    const CreepUnit& first = Dummy({1.2f, 0, 2});
    Scan();
    // Only a little nearer, 0.9 to the side instead of 1.2, which is not enough to make the tower
    // switch.
    Dummy({-0.9f, 0, 2});
    Scan();
    EXPECT_EQ(TargetOf(tower), &first);
    const CreepUnit& nearest = Dummy();
    Scan();
    EXPECT_EQ(TargetOf(tower), &nearest);
}

TEST_F(Detector, IgnoresBuggiesAndWhatIsBehindABuilding) {
    LoadArena();
    const TowerBase& tower = BuildTower();
    SceneObject& wall = Spawn("{Layer: Buildings, Position: [0, 0.5, 1.6], BoxCollider: {Size: [0.3, 1, 0.05]}}");
    // Stands clear of the wall, which is 0.3 wide, so only its kind can keep it from being the
    // target.
    Dummy({1, 0, 2}, "Buggy");
    const CreepUnit& hidden = Dummy();
    Scan();
    EXPECT_FALSE(tower.Target());
    wall.SetActive(false);
    Scan();
    EXPECT_EQ(TargetOf(tower), &hidden);
}

TEST_F(Detector, OnlyRocketsTrackFlyersAndPreferTheGround) {
    LoadArena();
    const TowerBase& cannon = BuildTower(Cannon, 0, 1);
    const TowerBase& rocket = BuildTower(Rocket, 0, 0);
    CreepUnit& flyer = Dummy({-0.75f, 0, 2});
    flyer.Object().SetTag(std::string(CreepTags::Flying));
    Scan();
    EXPECT_FALSE(cannon.Target());
    EXPECT_EQ(TargetOf(rocket), &flyer);

    CreepUnit& walker = Dummy({0.3f, 0, 2});
    // With 1 hit point left, the walker is not chosen for being tough but for being on the ground.
    walker.Hp.Set(1);
    Scan();
    EXPECT_EQ(TargetOf(rocket), &walker);
}

TEST_F(Detector, AnElectricTowerSpreadsItsShotsAndSlows) {
    BeginFight();
    BuildTower(Electric);
    const CreepUnit* creeps[] = {&Dummy({-0.9f, 0, 2}), &Dummy({0.9f, 0, 2})};
    StepSeconds(12);
    // Harm on both sides shows that the tower did not stay with one target.
    for (const CreepUnit* creep : creeps) EXPECT_GT(Harm(*creep), 0);

    const CreepUnit& walker = SpawnCreep("Bulwark");
    // The slowing is read from the animation, which must drop below 70% of its normal speed.
    EXPECT_TRUE(StepUntil([&] { return walker.Animator->Speed < walker.AnimationSpeed * 0.7f; }, 20));
}

}  // namespace
}  // namespace Quorvil
