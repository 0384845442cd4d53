/*
 * Buys and refunds upgrades in the shop and checks that buttons, points and saved state agree. The
 * tests give the player a known amount of progress, open the shop from the missions map and work
 * through its tabs and questions. Two more go over all the buttons, to see that each can be
 * reached and that its description fits in every language.
 */
#include "core/localization/localization_manager.h"
#include "match/upgrades/upgrade_graph.h"
#include "support/menu_test.h"
#include "ui/upgrades/upgrade_button.h"
#include "ui/upgrades/upgrade_description.h"

namespace Quorvil {
namespace {

class UpgradeShop : public MenuTest {
protected:
    void OpenShop() {
        Open("Missions");
        Click("Chart/Upgrades");
    }
    static UpgradeButton& ButtonOf(std::string_view name) { return Find(name).Require<UpgradeButton>(); }
};

TEST_F(UpgradeShop, SellsWhatIsOpenAndAffordableAndSaysWhyNotOtherwise) {
    Progress(3, 0);
    OpenShop();
    // Read from the node, so the test still holds when the price changes.
    const int cost = ButtonOf("Cannon_4").Node().Cost;
    EXPECT_TRUE(ButtonOf("Electric_2").Bought) << "a second root, which opens with progress";

    Click("Rocket_1");
    EXPECT_EQ(TextOf("OpensAt"), fmt::format("Opens after mission {}", ButtonOf("Rocket_1").Node().OpenAt));
    EXPECT_FALSE(Shows("Buy"));
    Click("Cannon_5");
    EXPECT_TRUE(Shows("Locked"));

    // One point short, so the click on Buy must change nothing. With exactly the cost the same
    // click succeeds and leaves 0 points.
    Service<UpgradeManager>().SetSkillPoints(cost - 1);
    Click("Cannon_4");
    Click("Buy");
    EXPECT_FALSE(ButtonOf("Cannon_4").Bought);

    Service<UpgradeManager>().SetSkillPoints(cost);
    Click("Buy");
    EXPECT_TRUE(Shows("Bought"));
    // Cannon_5 was locked above and opens because the node before it is now bought.
    EXPECT_TRUE(ButtonOf("Cannon_5").Open);
    EXPECT_EQ(TextOf("Points"), "0");

    // The tab chosen last is remembered over the restart, as the final check shows.
    Click("Tabs/Weapons");
    Restart();
    OpenShop();
    EXPECT_TRUE(ButtonOf("Cannon_4").Bought);
    EXPECT_TRUE(Shows("WeaponsPage"));
}

TEST_F(UpgradeShop, RefundsOnlyWhenConfirmedAndThenOffersTheNodeAgain) {
    Progress(3, 50);
    OpenShop();
    Click("Cannon_4");
    Click("Buy");
    Click("Refund");
    // This click must land on the question and not on the Close button behind it, or the shop
    // would shut with the refund still undecided.
    Click("UpgradeScreen/Close");
    EXPECT_TRUE(Shows("RefundQuestion")) << "the question covers the screen";
    Click("Question/Cancel");
    EXPECT_TRUE(ButtonOf("Cannon_4").Bought);

    Click("Refund");
    Click("Question/Confirm");
    EXPECT_FALSE(ButtonOf("Cannon_4").Bought);
    // The whole price comes back, so the points are again the 50 from the start.
    EXPECT_EQ(TextOf("Points"), "50");
    EXPECT_TRUE(Shows("Buy"));
}

TEST_F(UpgradeShop, EveryNodeHasAButtonThatCanBeClickedWithinItsCard) {
    Progress(3, 0);
    OpenShop();
    std::size_t clicked = 0;
    for (const std::string tab : {"Towers", "Weapons", "Base"}) {
        Click("Tabs/" + tab);
        for (UpgradeButton* button : Find(tab + "Page").GetAllInChildren<UpgradeButton>()) {
            SCOPED_TRACE(button->Object().Name());
            Click(button->Object().Name());
            // Proves that the click reached this button and not one that lies over it.
            EXPECT_EQ(Scenes::Find<UpgradeDescription>()->Button(), button);
            const auto own = button->Object().Require<RectTransform>().WorldCorners();
            const auto card = button->Object().Parent()->Parent()->Require<RectTransform>().WorldCorners();
            // Corner 0 is the lower left and corner 2 the upper right, so this compares the left,
            // lower and right edges with those of the card.
            EXPECT_TRUE(own[0].x > card[0].x && own[0].y > card[0].y && own[2].x < card[2].x);
            ++clicked;
        }
    }
    // Takes the nodes of each graph off the count of clicked buttons. The type is unsigned, so too
    // few buttons wrap round to a huge number, which fails just as a surplus does.
    for (const UpgradeGraph* graph : Service<UpgradeManager>().Graphs()) clicked -= graph->Nodes.size();
    EXPECT_EQ(clicked, 0);
}

TEST_F(UpgradeShop, EveryDescriptionFitsInEveryLanguage) {
    OpenShop();
    UpgradeDescription& description = *Scenes::Find<UpgradeDescription>();
    for (const Language language : LocalizationManager::Languages()) {
        LocalizationManager::SetCurrentLanguage(language);
        for (UpgradeButton* button : Scenes::FindAll<UpgradeButton>()) {
            // Set directly instead of by a click, so no tab has to be opened for its buttons to be
            // covered.
            description.Set(*button);
            for (TextBase* text : description.Object().GetAllInChildren<TextBase>()) EXPECT_TRUE(Fits(*text));
        }
    }
}

}  // namespace
}  // namespace Quorvil
