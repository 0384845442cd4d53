/*
 * Opens the tower menu on a pad and follows it through building, upgrading, selling and closing.
 * The tests check which buttons appear, what each choice does to the pad and the money, and that
 * the fade leaves the menu either fully open or fully shut.
 */
#include "ui/towers/tower_menu.h"
#include "engine/canvas/canvas_group.h"
#include "support/panel_test.h"
#include "ui/towers/tower_build_button.h"

namespace Quorvil {

namespace {

using testing::ElementsAre;

class TowerMenus : public PanelTest {
protected:
    // Plenty of money, so that prices do not get in the way of the choices.
    TowerMenus() { LoadArena({.Rules = "StartMoney: 5000"}); }

    static TowerMenu& Menu() { return Service<TowerMenu>(); }
    static std::vector<int> ButtonsShown() {
        std::vector<int> shown;
        for (int i = 0; i < std::ssize(Menu().Buttons()); ++i) {
            if (Menu().Buttons()[i]->Object().IsActive()) shown.push_back(i);
        }
        return shown;
    }

    void ClickPad() {
        LookAt(Pad(1).Position());
        Press(MouseButton::Left);
    }
    void Choose(int button) {
        Click(Menu().Buttons()[button]->Object());
        // Building takes time, so the next step waits until the pad has finished.
        ASSERT_TRUE(StepUntil([] { return !Pad(1).Building(); }));
    }
};

TEST_F(TowerMenus, BuildsUpgradesAndSells) {
    Game().UnlockedUpgradesLookup = {{0, 1}, {1, 1}, {2, 1}, {4, 1}};
    ClickPad();
    // The buttons are placed by how many there are: four leave the middle slot empty, two take
    // slots 1 and 3, and a single one takes slot 2. A slot is therefore not a tower id, and slot 3
    // builds the tower with id 2 here.
    EXPECT_THAT(ButtonsShown(), ElementsAre(0, 1, 3, 4));
    Choose(3);
    EXPECT_EQ(Pad(1).CurrentTower->Id, 2);
    EXPECT_FALSE(Menu().IsOpen());

    ClickPad();
    EXPECT_THAT(ButtonsShown(), ElementsAre(1, 3));
    Choose(1);
    EXPECT_EQ(Pad(1).CurrentTower->UpgradeId, 1);

    ClickPad();
    EXPECT_THAT(ButtonsShown(), ElementsAre(2));
    const int money = Game().Money.Value();
    Choose(2);
    EXPECT_FALSE(Pad(1).CurrentTower);
    // The price on the sell button must equal what the sale brought in, so the money is noted just
    // before it.
    EXPECT_EQ(Menu().Buttons()[2]->Price->GetText(), fmt::format("${}", Game().Money.Value() - money));
}

TEST_F(TowerMenus, ATowerIsNotSoldWhileSellingIsOff) {
    Game().UnlockedUpgradesLookup = {{0, 2}};
    BuildTower();
    ClickPad();
    TowerMenu::SetCanSell(false);
    // The menu is already open when selling is switched off, so its buttons have to be brought up
    // to date. Slot 3 is still there to be clicked but must leave the tower standing.
    Menu().RefreshButtons();
    Choose(3);
    EXPECT_TRUE(Pad(1).CurrentTower);
}

TEST_F(TowerMenus, ClosesForGoodWhateverItsFadeWasDoing) {
    const std::function<void()> closers[] = {
        [] { Menu().Hide(); },
        [] { Game().Pause(); },
        [] {
            Service<QVPlayer>().Object().SetPosition({6, 1.7f, -6});
        },
    };
    const auto& group = Menu().Object().Require<CanvasGroup>();
    for (const auto& close : closers) {
        // Closes the menu once just after it began to open and once when it has been open for
        // longer.
        for (const int frames : {2, 20}) {
            Menu().Show(Pad(1));
            Step(frames);
            close();
            StepSeconds(0.6f);
            EXPECT_EQ(group.Alpha, 0);
            // Comes after the check of the fade, so the menu has to vanish even while the game is
            // paused and must not return when it goes on.
            Game().Unpause();
            Settle();
            EXPECT_FALSE(group.BlocksRaycasts || Menu().IsOpen());
        }
    }
}

TEST_F(TowerMenus, StaysOpenWhenReopenedDuringItsFadeOut) {
    ClickPad();
    Menu().Hide();
    Step(2);
    Menu().Show(Pad(0));
    Settle();
    EXPECT_TRUE(Menu().IsOpen());
    EXPECT_EQ(Menu().Object().Require<CanvasGroup>().Alpha, 1);
}

}  // namespace

}  // namespace Quorvil
