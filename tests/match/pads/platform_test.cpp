/*
 * Puts a tower pad through building, upgrading, selling and jamming, and checks its tower, its
 * state and the player's money. A job accepted by the pad takes time, so the tests wait until it
 * is no longer building before they judge the outcome. Requests that cannot be met must leave both
 * tower and money as they were.
 */
#include "core/events/events.h"
#include "engine/render/renderer.h"
#include "support/tower_test.h"

namespace Quorvil {
namespace {

class Pads : public TowerTest {
protected:
    static int Money() { return Game().Money.Value(); }
    static const TowerBase& Template(std::string_view name) {
        return Assets::Load<TowerBase>(fmt::format("Prefabs/Towers/{}", name));
    }
    void Finish() {
        // A failed ASSERT returns only from this helper, and the calling test goes on.
        ASSERT_TRUE(StepUntil([] { return !Pad(1).Building(); }));
    }
};

TEST_F(Pads, BuildUpgradeAndSellMoveTheRightMoney) {
    LoadArena();
    // Exactly the price of both levels, so the money must be 0 after the upgrade and the sale
    // price alone after the sale.
    Game().Money.Set(Template("Cannon1").Cost + Template("Cannon2").Cost);
    Pad(1).BuildTower(Cannon);
    EXPECT_FALSE(Pad(1).CurrentTower->IsEnabled());
    Finish();
    EXPECT_TRUE(Pad(1).CurrentTower->IsEnabled());
    EXPECT_TRUE(Game().AnyTowerBuilt);

    Pad(1).Upgrade();
    Finish();
    EXPECT_EQ(Pad(1).CurrentTower->UpgradeId, 1);
    EXPECT_EQ(Money(), 0);

    Pad(1).SellTower();
    Finish();
    EXPECT_FALSE(Pad(1).CurrentTower);
    EXPECT_EQ(Money(), GameManager::GetTowerSellCost(Cannon, 1));
}

TEST_F(Pads, ShortMoneyIsAnnouncedAndBuysNothing) {
    LoadArena();
    int complaints = 0;
    Events::Subscribe<InsufficientFunds>(&Pad(1), [&] { ++complaints; });
    Game().Money.Set(Template("Cannon1").Cost - 1);
    Pad(1).BuildTower(Cannon);
    EXPECT_FALSE(Pad(1).CurrentTower);
    StepSeconds(2);
    Renderer& lamps = Pad(1).Object().Find("Lamps")->Require<Renderer>();
    EXPECT_EQ(lamps.Block().GetColor(Properties::Tint), Colors::White) << "the warning blink is over";

    // The fixture's helper leaves the money alone, as the last check relies on. The upgrade is
    // then the second purchase refused, which makes two complaints.
    BuildTower();
    Pad(1).Upgrade();
    EXPECT_FALSE(Pad(1).Building());
    EXPECT_EQ(complaints, 2);
    EXPECT_EQ(Money(), Template("Cannon1").Cost - 1);
}

TEST_F(Pads, RequestsThatDoNotFitDoNothing) {
    LoadArena();
    Game().Money.Set(5000);
    Pad(1).Upgrade();
    Pad(1).SellTower();
    EXPECT_FALSE(Pad(1).Building());

    const TowerBase* top = &BuildTower(Cannon, 2);
    Pad(1).BuildTower(Rocket);
    Pad(1).Upgrade();
    EXPECT_FALSE(Pad(1).Building());
    EXPECT_EQ(Pad(1).CurrentTower, top);
    EXPECT_EQ(Money(), 5000);

    // The second request comes while the first sale is under way and must not pay out again: 5000
    // plus one sale price is expected.
    Pad(1).SellTower();
    Pad(1).SellTower();
    StepSeconds(4);
    EXPECT_EQ(Money(), 5000 + GameManager::GetTowerSellCost(Cannon, 2));
}

TEST_F(Pads, AJammerSilencesTheTowerUntilItIsGoneInAnyWay) {
    // The jammer is killed, recycled without dying, or set moving so that it walks off. The pad
    // has to come free in each case, not just on a death.
    const std::function<void(CreepUnit&)> exits[] = {
        [](CreepUnit& jammer) { jammer.ApplyDamage(2 * Endless, 1, true); },
        [](CreepUnit& jammer) { Recycle(jammer); },
        [](CreepUnit& jammer) {
            jammer.Speed = 1;
            jammer.SetSpeed(1);
        },
    };
    for (const auto& leave : exits) {
        BeginFight();
        const TowerBase& tower = BuildTower();
        CreepUnit& jammer = Dummy(LaneMiddle, "Jammer");
        StepSeconds(2);
        EXPECT_TRUE(Pad(1).Disabled());
        EXPECT_EQ(Harm(jammer), 0);

        leave(jammer);
        EXPECT_TRUE(StepUntil([] { return !Pad(1).Disabled(); }, 3));
        EXPECT_TRUE(tower.IsEnabled());
    }
}

TEST_F(Pads, AJamWaitsForTheBuildAndDoesNotOutlastASale) {
    BeginFight();
    Pad(1).BuildTower(Cannon);
    Dummy(LaneMiddle, "Jammer");
    StepSeconds(0.3f);
    // The jammer is already in place, but a pad that is still building does not count as disabled.
    // The jam takes hold only once the build is done, hence the extra step after Finish.
    EXPECT_FALSE(Pad(1).Disabled());
    Finish();
    Step();
    EXPECT_TRUE(Pad(1).Disabled());

    Pad(1).SellTower();
    Finish();
    EXPECT_FALSE(Pad(1).Disabled());
}

}  // namespace
}  // namespace Quorvil
