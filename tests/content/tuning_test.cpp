// Values that load without complaint when they are wrong, and then quietly spoil the game.

#include <gmock/gmock.h>

#include "core/localization/localization_manager.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "match/upgrades/upgrade_graph.h"
#include "support/content_test.h"

namespace Quorvil {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

using Tuning = ContentTest;

TEST_F(Tuning, Towers) {
    const float buildEffect = Described("Prefabs/Level/Pad", "Platform")["BuildEffectDuration"].AsFloat();
    std::set<std::pair<int, int>> levels;
    for (const TowerBase* tower : Assets::LoadAll<TowerBase>("Prefabs/Towers")) {
        SCOPED_TRACE(tower->DebugName());
        levels.emplace(tower->Id, tower->UpgradeId);
        EXPECT_THAT(tower->Id, AllOf(Ge(0), Le(4)));
        // Prefab names count levels from one and UpgradeId counts from zero, so a 1 in the name
        // must go with UpgradeId 0, and with no other.
        EXPECT_EQ(tower->Object().Name().find('1') != std::string::npos, tower->UpgradeId == 0);
        ASSERT_EQ(tower->Next != nullptr, tower->UpgradeId < 2);
        // Next must lead to the same tower one level up, 0 to 1 and 1 to 2, and the check above
        // makes the chain stop there.
        EXPECT_TRUE(!tower->Next || (tower->Next->Id == tower->Id && tower->Next->UpgradeId == tower->UpgradeId + 1));
        EXPECT_EQ(tower->UpgradeGraph->GetStartNode().OpenByDefault, tower->Id == 0);
        EXPECT_GE(tower->FollowTargetSpeed, 120);
        // The pad's effect must be over by the time the tower is built, so the tower with the
        // shortest BuildTime sets the upper limit for all.
        EXPECT_THAT(buildEffect, AllOf(Ge(0.7f), Le(tower->BuildTime)));
        EXPECT_EQ(tower->Debugtext->Object().Parent()->Children().size(), 1u) << "the text's parent is turned";
    }
    // Ids 0 to 4 with three levels each make 15 pairs. Two prefabs that share a pair would fall
    // together in the set and leave the count short.
    EXPECT_EQ(levels.size(), 15u);
    EXPECT_NEAR(Assets::Load<Mesh>("Models/Pad/RangeRing").LocalBounds().Max.x, 5, 0.15f);

    const DataNode bolt = Described("Prefabs/Projectiles/ElectricBolt", "ElectricProjectile");
    for (const int level : {1, 2, 3}) {
        // The kind is used twice, for the file and for the component: "Rocket" at level 2 reads
        // RocketTower from Prefabs/Towers/Rocket2.
        const auto fieldsOf = [level](std::string kind) {
            return Described(fmt::format("Prefabs/Towers/{}{}", kind, level), kind + "Tower");
        };
        const DataNode railgun = fieldsOf("Railgun");
        // With a TickDuration of 0.1, for example, the shot has to last at least 1.35.
        EXPECT_GE(railgun["ShotDuration"].AsFloat(), 1.15f + 2 * railgun["TickDuration"].AsFloat());
        const float range = ReadValue<Vec2>(fieldsOf("Electric")["AttackRange"]).x;
        // This is the way the bolt covers within FadeDelay at 0.6 of its speed. A Speed of 10 and
        // a FadeDelay of 0.5 give 3, which must fall short of the range at every level, so the
        // shortest range decides.
        EXPECT_LT(bolt["Speed"].AsFloat() * 0.6f * bolt["FadeDelay"].AsFloat(), range);
        const DataNode rocket = fieldsOf("Rocket");
        const DataNode* right = rocket.Find("RightFirePoints");
        // The right side may be absent or empty. If it has points at all, it needs at least as
        // many as the left.
        EXPECT_TRUE(!right || right->AsList().empty() ||
                    right->AsList().size() >= rocket["LeftFirePoints"].AsList().size());
    }
    EXPECT_GE(Described("Prefabs/Projectiles/Rocket", "RocketProjectile")["Radius"].AsFloat(), 0.3f);
}

TEST_F(Tuning, TheGun) {
    const DataNode charge = Described("Prefabs/Player/DroneGun", "Charge");
    EXPECT_NEAR(charge["MinAlternativeCharge"].AsFloat(), charge["MaxEnergyCharge"].AsFloat(), 1);

    const DataNode charged = Described("Prefabs/Projectiles/ChargedShot", "AlternativeModeProjectile");
    EXPECT_GE(charged["Radius"].AsFloat(), 0.3f);
    for (const DataNode& shot : {Described("Prefabs/Projectiles/DroneShot", "DroneProjectile"), charged}) {
        // A hit is judged by layers alone: the shot's HitMask must contain the layer written at
        // the top of the target's prefab.
        const auto hits = [&](std::string_view path) {
            return ReadValue<LayerMask>(shot["HitMask"])
                .Contains(ReadValue<Layer>(Descriptions::OfFile(path)["Layer"]));
        };
        EXPECT_TRUE(shot["Player"].AsBool());
        EXPECT_FALSE(hits("Prefabs/Player/DroneGun"));
        EXPECT_TRUE(hits("Prefabs/Level/Secret"));
        for (const char* folder : {"Prefabs/Drops", "Prefabs/Creeps"}) {
            // The equality works both ways: every drop and creep must be hit, except those whose
            // path ends in Buggy, which must be missed.
            for (const std::string& target : GameFiles(folder))
                EXPECT_EQ(hits(target), !target.ends_with("Buggy")) << target;
        }
    }
}

TEST_F(Tuning, Creeps) {
    std::map<int, std::string> names;
    for (const CreepUnit* creep : Assets::LoadAll<CreepUnit>("Prefabs/Creeps")) {
        const SceneObject& root = creep->Object();
        SCOPED_TRACE(root.Name());
        // The map refuses an id it already holds, so second is false as soon as two creeps share
        // one.
        EXPECT_TRUE(names.emplace(creep->Id, root.Name()).second);
        EXPECT_FALSE(root.Require<Collider>().IsTrigger());
        // Compares the exact type name, so a class derived from the one asked for does not count.
        // Inactive children are included, since a part may start switched off.
        const auto has = [&](std::string_view type) {
            return std::ranges::any_of(root.GetAllInChildren<Component>(Inactive::Include),
                                       [&](const Component* part) { return TypeName(typeid(*part)) == type; });
        };
        // Each of these equalities checks both directions: a flying creep without the tag fails,
        // and so does a tagged one that cannot fly.
        EXPECT_EQ(root.HasTag(CreepTags::Flying), has("DroneUnit"));
        EXPECT_EQ(creep->MaxShield > 0, has("ShieldBubble"));
        EXPECT_EQ(root.Name() == "Jammer", has("Jammer"));
        EXPECT_EQ(root.Name() == "Drone_Repairer", has("Healer"));
        EXPECT_EQ(creep->Id == CreepUnit::HackingId, has("BuggyZone"));
    }
    ASSERT_GE(names.size(), 13u);
    EXPECT_EQ(names.begin()->first, 0);
    // The ids are distinct, start at 0 and end at the count less one, so they have no gaps: 13
    // creeps must have the ids 0 to 12.
    EXPECT_EQ(names.rbegin()->first, std::ssize(names) - 1);
}

TEST_F(Tuning, EveryUpgradeHelpsByAsMuchAsItsTextSays) {
    using enum Effect;
    // The effects that each graph may use. A graph that is not listed makes at() throw below, so a
    // new one fails the test until it has a row here.
    const std::map<std::string_view, std::set<Effect>> applied{
        {"Cannon", {Damage, FireRate}},
        {"Electric", {SlowAmount, FireRate}},
        {"Rocket", {Damage}},
        {"Flame", {BurningDuration}},
        {"Railgun", {Damage, FireRate}},
        {"DroneGun", {Damage, FireRate, EnergyAmount, CooldownReduction}},
        {"SuperweaponA", {Damage, Range, Delay}},
        {"SuperweaponB", {Damage, Range}},
        {"BaseFixing", {HealthRestore}},
        {"PathBlocker", {CostReduction, Speed}},
        {"CrystalCollector", {CostReduction, ContainerSize, MiningSpeed}},
    };
    for (const UpgradeGraph* graph : Assets::LoadAll<UpgradeGraph>("Data/Upgrades")) {
        EXPECT_EQ(graph->GetStartNode().Id, 0) << graph->DebugName();
        for (const EffectsNode* node : graph->GetAll<EffectsNode>()) {
            SCOPED_TRACE(fmt::format("node {} of {}", node->Id, graph->AssetName()));
            // Only the start node may be without effects, and a node that has effects must cost
            // something.
            EXPECT_TRUE(node->Effects.empty() ? node->IsStart : node->Cost > 0) << "a free node scales nothing";
            for (const auto& [effect, amount] : node->Effects) {
                EXPECT_TRUE(applied.at(graph->AssetName()).contains(effect));
                // PathBlocker's amounts are stored as negative numbers, so the sign is turned to
                // make a gain positive.
                float gain = graph->AssetName() == "PathBlocker" ? -amount : amount;
                // A slow amount is a divisor of speed: 1.25 leaves 1 / 1.25 = 0.8 of it, a gain of
                // 0.2 that the text has to call 20.
                if (effect == SlowAmount) gain = 1 - 1 / amount;
                // The test stops here if the gain is not positive, before a gain of zero could be
                // used as a divisor for the repair figure.
                ASSERT_GT(gain, 0);
                // Repair is told as the seconds that one point takes.
                const int figure = RoundToInt(effect == HealthRestore ? 1 / gain : gain * 100);
                // The same figure must stand in every language. A gain of 0.15 is looked for as
                // "15", and a HealthRestore of 0.5 as "2", because one point then takes two
                // seconds.
                for (const Language language : LocalizationManager::Languages()) {
                    EXPECT_THAT(node->Description->Text.GetText(language), testing::HasSubstr(std::to_string(figure)));
                }
            }
        }
    }
}

TEST_F(Tuning, ANewPlayerCanStartAndAffordTheGuidedPurchase) {
    constexpr float OneStarShare = 0.6f;
    EXPECT_TRUE(Described("Prefabs/UI/Missions/Chart", "Mission0")["MissionButton"]["AlwaysOpen"].AsBool());
    const Node& electric = *Assets::Load<UpgradeGraph>("Data/Upgrades/Towers/Electric").GetNode(0);
    EXPECT_EQ(electric.OpenAt, 1);
    // Were the entry at index 1 to grant 10 points, the node could cost 6 at most. A list too
    // short for that index makes at() throw.
    EXPECT_LE(electric.Cost, Assets::ReadData("Data/Balance")["SkillPoints"].AsList().at(1).AsFloat() * OneStarShare);
}

TEST_F(Tuning, TheRigAndThePanels) {
    const struct {
        const char *path, *component, *field;
        float least, most;
    } ranges[] = {
        {"Prefabs/UI/TowerMenu", "TowerMenu", "DistanceToClose", 3, 15},
        {"Prefabs/UI/Overlays", "CreepOverlayDrawer", "Size", 2, 10},
        {"Prefabs/Player/LevelRig", "QVPlayer", "MinHeadHeight", -2, -0.1f},
        {"Prefabs/Player/LevelRig", "QVPlayer", "MaxHeadHeight", 0.1f, 2},
        {"Prefabs/Level/Gate", "PathBlocker", "Duration", 0.5f, 3},
    };
    // The bounds are inclusive and wide: they catch a value of the wrong sign or order of size and
    // leave room for tuning. The field's name is printed on failure, as the rows share one check.
    for (const auto& [path, component, field, least, most] : ranges) {
        EXPECT_THAT(Described(path, component)[field].AsFloat(), AllOf(Ge(least), Le(most))) << field;
    }
    EXPECT_TRUE(Described("Prefabs/Player/LevelRig", "QVPlayer")["CanMove"].AsBool());
    // The order of the pointers matters: the second entry has to be the right hand's.
    EXPECT_TRUE(Described("Prefabs/Player/LevelRig", "QVInputModule")["Pointers"].AsList().at(1)["Right"].AsBool());

    const DataNode& input = Assets::ReadData("Data/Settings/NonVRInput");
    EXPECT_GE(input["MouseSmoothing"].AsFloat(), 1);
    for (const char* action : {"Submit", "Shoot", "SuperweaponA", "SuperweaponB"}) {
        EXPECT_TRUE(input[action]["TriggerOnRelease"].AsBool()) << action;
    }
}

}  // namespace
}  // namespace Quorvil
