/*
 * Checks how upgrade purchases open nodes, scale values, get refunded and survive being saved. A
 * small graph is written to the game's data before booting, and the tests buy its nodes through
 * the manager. Restart followed by Boot sends the state through the save file, while Load rereads
 * the prefs within the same run.
 */
#include "match/upgrades/upgrade_manager.h"

#include "core/content/hint.h"
#include "core/save/save_manager.h"
#include "engine/platform/files.h"
#include "match/upgrades/upgrade_graph.h"
#include "support/game_test.h"

namespace Quorvil {
namespace {

class Upgrades : public GameTest {
protected:
    // The graph has to be on disk before Boot, or GetGraph could not find it. Node 0 is open from
    // the start despite its cost of 50, nodes 1 and 2 follow it in a chain, and node 3 has no
    // connection and opens at level 5.
    Upgrades() {
        WriteData("Data/Upgrades/Trial", R"(
Type: UpgradeGraph
Nodes:
  - {Type: EffectsNode, Id: 0, IsStart: true, OpenByDefault: true, Cost: 50, Effects: [{Effect: Damage, Amount: 0.2}]}
  - {Type: EffectsNode, Id: 1, Cost: 1, Hint: Data/Hints/Gate, Effects: [{Effect: Damage, Amount: 0.1}]}
  - {Type: EffectsNode, Id: 2, Cost: 2, Effects: [{Effect: SlowAmount, Amount: 0.5}]}
  - {Type: EffectsNode, Id: 3, OpenAt: 5, Effects: [{Effect: Damage, Amount: 9}]}
Connections: [[0, 1], [1, 2]])");
        Boot();
    }
    static UpgradeManager& Manager() { return Service<UpgradeManager>(); }
    static UpgradeGraph& Trial() { return Manager().GetGraph("Trial"); }
};

TEST_F(Upgrades, PurchasesScaleValuesAndSurviveARestart) {
    EXPECT_FALSE(Manager().GetUpgradeState(Trial(), *Trial().GetNode(2)).Open);
    Manager().Set(Trial(), 1, true);
    EXPECT_TRUE(Manager().GetUpgradeState(Trial(), *Trial().GetNode(2)).Open);
    Manager().Set(Trial(), 2, true);
    Manager().SetLevel(5);
    Restart();
    Boot();

    EXPECT_TRUE(Manager().Get(Trial(), 3)) << "opens with progress, but scales nothing";
    // Effects multiply: 10 * 1.2 * 1.1 = 13.2 upwards and 10 * 0.8 * 0.9 = 7.2 downwards. Adding
    // them would give 13 and 7, and node 3 with its 9 would dwarf both.
    EXPECT_FLOAT_EQ(Manager().GetAmount(Trial(), Effect::Damage, 10, true), 13.2f);
    EXPECT_FLOAT_EQ(Manager().GetAmount(Trial(), Effect::Damage, 10, false), 7.2f);
    // The slow amount divides by what is left: 2 / (1 - 0.5) = 4, not 2 * 1.5 = 3.
    EXPECT_FLOAT_EQ(Manager().GetSlowAmount(Trial(), Effect::SlowAmount, 2), 4);
    // Reading the hints uses them up, so the second call finds none.
    EXPECT_EQ(Manager().GetHintsToShow().size(), 1u);
    EXPECT_TRUE(Manager().GetHintsToShow().empty());
}

TEST_F(Upgrades, AResetRefundsOnlyWhatWasPaidFor) {
    Manager().Set(Trial(), 1, true);
    Manager().Set(Trial(), 2, true);
    // Nodes 1 and 2 give back 1 + 2 = 3. Node 0 was open by default, so its 50 must not be paid
    // out.
    EXPECT_EQ(Manager().ResetAllUpgrades(), 3);
    EXPECT_EQ(Manager().ResetAllUpgrades(), 0);
    EXPECT_EQ(Manager().SkillPoints(), 3);

    // Cheapest() returns what the last GetCheapestUpgrade() worked out, so that call has to be
    // repeated after the points change.
    Manager().GetCheapestUpgrade();
    EXPECT_EQ(Manager().Cheapest(), Trial().GetNode(1));
    Manager().SetSkillPoints(1);
    Manager().GetCheapestUpgrade();
    EXPECT_FALSE(Manager().Cheapest());
}

TEST_F(Upgrades, AnOlderSaveMayLackNodesAndNameUnknownOnes) {
    Service<SaveManager>().SavePrefs().SetString(
        SaveKeys::Upgrades, R"({"Data": {"Trial": {"1": true}}, "BoughtUpgrades": [{"Type": "Gone", "Id": 1}]})");
    Manager().Load();
    EXPECT_TRUE(Manager().Get(Trial(), 1));
    EXPECT_FALSE(Manager().Get(Trial(), 2));
    // Hints come from the purchase list, not from the open nodes: node 1 has a hint and is open,
    // but the one purchase names an unknown graph.
    EXPECT_TRUE(Manager().GetHintsToShow().empty());
}

TEST_F(Upgrades, AValueOfAnotherKindCostsOnlyItsNodeOrItsPurchase) {
    const std::filesystem::path file = PlayerFolder() / "save.json";
    Restart();
    {
        JsonPlayerPrefs prefs(file, false);
        // Wrong here are a number for a flag, a node id that is no number, a number for a graph, a
        // string for an id and a purchase that is no object. Node 1 and its purchase must outlive
        // them all.
        prefs.SetString(SaveKeys::Upgrades, R"({"Data": {"Trial": {"1": true, "2": 1, "2nd": true}, "Gone": 5},
            "BoughtUpgrades": [{"Type": "Trial", "Id": "2"}, {"Type": "Trial", "Id": 1}, 3]})");
        prefs.Save();
    }
    const std::string edited = Files::Read(file);
    // The second start reads what the first one left behind. It must neither log the bad value
    // again nor overwrite the copy of the edited file.
    for (int start = 0; start < 2; ++start) {
        Restart();
        Boot();
        EXPECT_TRUE(Manager().Get(Trial(), 1));
        EXPECT_FALSE(Manager().Get(Trial(), 2));
    }
    EXPECT_EQ(Manager().GetHintsToShow().size(), 1u) << "node 1's";
    EXPECT_EQ(Files::Read(PlayerFolder() / "save.json.unreadable"), edited);
    EXPECT_EQ(CountLogged("quorvil_upgrades.Data.Trial.2 cannot be read"), 1);
}

TEST_F(Upgrades, ResettingTheProgressLeavesNothingToWriteBack) {
    Manager().Set(Trial(), 1, true);
    Manager().SetSkillPoints(40);
    Service<SaveManager>().ResetAll();
    // Saving after the reset would bring back node 1 and the 40 points if the manager still held
    // them in memory.
    Manager().Save();
    Manager().Load();
    EXPECT_FALSE(Manager().Get(Trial(), 1));
    EXPECT_EQ(Manager().SkillPoints(), 0);
}

TEST_F(Upgrades, TowersOpenByPurchaseAndTheirLevelsByProgress) {
    EXPECT_EQ(Manager().GetOpenTowers(), (std::map<int, int>{{0, 1}}));
    Manager().SetLevel(8);
    Manager().Set(Manager().GetGraph("Electric"), 0, true);
    // The map goes from tower to level. Level 8 lifts tower 0 to level 2, but tower 1 still needs
    // its purchase and then starts at level 1.
    EXPECT_EQ(Manager().GetOpenTowers(), (std::map<int, int>{{0, 2}, {1, 1}}));
}

}  // namespace
}  // namespace Quorvil
