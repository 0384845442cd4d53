/*
 * Checks which trigger contacts are reported, to whom and in what order. Zone makes a trigger with
 * a Witness, and Creep makes a small solid body without one. Each Witness adds a line such as
 * "a+creep" for an entry or "a-creep" for an exit to the fixture's shared list. Heard steps the
 * world once, then hands over the list and leaves it empty, so each call shows the contacts of one
 * step.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Lines& lines) : _lines(lines) {}
    std::function<void(Collider&)> Entered;

private:
    void OnTriggerEnter(Collider& other) override {
        // The line is noted before the callback runs, so the entry is heard even if the callback
        // switches the other object off.
        _lines.push_back(Object().Name() + "+" + other.Object().Name());
        if (Entered) Entered(other);
    }
    void OnTriggerExit(Collider& other) override { _lines.push_back(Object().Name() + "-" + other.Object().Name()); }

    Lines& _lines;
};

class TriggerContacts : public WorldTest {
protected:
    template <class T = SphereCollider>
    T& Zone(std::string name, Vec3 position) {
        SceneObject& object = Scenes::Create(std::move(name));
        object.SetPosition(position);
        object.Add<Witness>(_lines);
        T& collider = object.Add<T>();
        collider.SetTrigger(true);
        return collider;
    }
    static SceneObject& Creep(std::string name, Vec3 position) {
        SceneObject& object = Scenes::Create(std::move(name));
        object.SetPosition(position);
        object.Add<BoxCollider>().SetSize(Vec3(0.2f));
        object.Add<Rigidbody>();
        return object;
    }
    Lines Heard() {
        Step();
        return std::exchange(_lines, {});
    }

    Lines _lines;
};

TEST_F(TriggerContacts, ReachBothObjectsOnceInThePhysicsStepExitsFirst) {
    Zone("b", {2, 0, 0});
    Zone("a", {0, 0, 0});
    SceneObject& creep = Creep("creep", {0.5f, 0.5f, 0});  // Within the sphere's bounds, but not the sphere.
    creep.Add<Witness>(_lines);
    EXPECT_EQ(Heard(), Lines{});

    // The near face of the box is now at 0.59 - 0.1 = 0.49, just within the sphere's 0.5.
    creep.SetPosition({0.59f, 0, 0});
    EXPECT_EQ(_lines, Lines{});
    EXPECT_EQ(Heard(), (Lines{"a+creep", "creep+a"}));
    EXPECT_EQ(Heard(), Lines{});

    // Zone b was made before a, so the exits from a come first because they are exits, not by
    // order of creation.
    creep.SetPosition({2, 0, 0});
    EXPECT_EQ(Heard(), (Lines{"a-creep", "creep-a", "b+creep", "creep+b"}));
}

TEST_F(TriggerContacts, CountForEachPairOfColliders) {
    // One listener serves two colliders on its object: 2 colliders * 2 creeps give four entries,
    // grouped by collider.
    Zone("zone", {0, 0, 0}).Object().Add<SphereCollider>().SetTrigger(true);
    Creep("x", {0, 0, 0});
    Creep("y", {0, 0, 0});
    EXPECT_EQ(Heard(), (Lines{"zone+x", "zone+y", "zone+x", "zone+y"}));
}

TEST_F(TriggerContacts, SwitchingOffReportsNoExitAndComingBackIsAnEntry) {
    Collider& zone = Zone("zone", {0, 0, 0});
    SceneObject& creep = Creep("creep", {0, 0, 0});
    const Lines entry{"zone+creep"};
    EXPECT_EQ(Heard(), entry);

    // Off and on again before the next step: the old contact ends without an exit, and the same
    // overlap is reported as new.
    creep.SetActive(false);
    creep.SetActive(true);
    EXPECT_EQ(Heard(), entry);
    zone.SetEnabled(false);
    EXPECT_EQ(Heard(), Lines{});
    zone.SetEnabled(true);
    EXPECT_EQ(Heard(), entry);
    creep.Destroy();
    EXPECT_EQ(Heard(), Lines{});
    EXPECT_EQ(Heard(), Lines{});
}

TEST_F(TriggerContacts, WhatAListenerRemovesIsNotReportedAgain) {
    Zone("base", {0, 0, 0}).Object().Require<Witness>().Entered = [](Collider& other) {
        other.Object().SetActive(false);
    };
    // This sphere holds x and y too, but base has switched them off before the tower would hear of
    // them.
    Zone("tower", {0, 0, 0});
    Creep("x", {0, 0, 0});
    Creep("y", {0, 0, 0});
    EXPECT_EQ(Heard(), (Lines{"base+x", "base+y"}));
}

TEST_F(TriggerContacts, IgnoreSceneryOtherTriggersAndTheirOwnBody) {
    SceneObject& healer = Creep("healer", {0, 0, 0});
    Collider& aura = Zone("aura", {0, 0, 0});
    aura.Object().SetActive(false);
    aura.Object().SetParent(&healer);
    aura.Object().SetActive(true);
    // Of the overlaps here, one counts: aura is part of healer's own body, aura and zone are both
    // triggers, and rock has no Rigidbody.
    Zone("zone", {0, 0, 0});
    Scenes::Create("rock").Add<BoxCollider>();
    EXPECT_EQ(Heard(), Lines{"zone+healer"});
}

TEST_F(TriggerContacts, ASlantingBeamTouchesOnlyWhatLiesAlongIt) {
    auto& beam = Zone<CapsuleCollider>("beam", {0, 0, 0});
    beam.SetRadius(0.1f);
    beam.SetHeight(4);
    beam.Object().SetRotation(Euler(90, 45, 0));
    Creep("pierced", {1, 0, 1});
    // The bottom of this box is at y = 0.09, within the beam's radius of 0.1.
    Creep("grazed", {-1, 0.19f, -1});
    // The nearest edge, at x = 0.1 and z = -0.1, is 0.14 from the beam's axis, which is more than
    // the radius.
    Creep("beside", {0.2f, 0, -0.2f});
    // The nearest corner, (1.37, 0.09, 1.43), lies 1.98 along a beam that reaches 2, but the end
    // is round. The cap's centre is 1.9 along, and the corner is 0.13 from it.
    Creep("beyond", {1.47f, 0.19f, 1.53f});
    EXPECT_EQ(Heard(), (Lines{"beam+pierced", "beam+grazed"}));
}

}  // namespace
}  // namespace Engine
