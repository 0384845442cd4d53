/*
 * Buys, fills and empties a miner in simulated time, and separately checks how a limited set of
 * dissolve masks is shared among builds. The miner tests load an arena with one site, then set the
 * money and the game mode by hand, so each expectation rests on the state set just before it. The
 * mask test needs no site: it plays builds on the service and reads the outcome from a registered
 * material.
 */
#include "combat/mining/miner.h"

#include "combat/mining/controller_mask_sphere.h"
#include "engine/render/material.h"
#include "support/level_test.h"

namespace Quorvil {
namespace {

class Mining : public LevelTest {
protected:
    Miner& LoadSite() {
        LoadArena({.Objects = "Site: {Extends: Prefabs/Level/Miner, Position: [-0.75, 0.1, 1.25]}"});
        return Named<Miner>("Site");
    }
};

TEST_F(Mining, IsBoughtOnceAndOnlyWithEnoughMoney) {
    Miner& miner = LoadSite();
    Game().Money.Set(miner.Price() - 1);
    miner.Build();
    StepSeconds(3);
    EXPECT_FALSE(miner.Built());

    // With money for three, a second purchase by the later presses would go through and leave only
    // one price instead of two.
    Game().Money.Set(3 * miner.Price());
    for (int press = 0; press < 4; ++press) {
        miner.Build();
        StepSeconds(1);
    }
    EXPECT_TRUE(miner.Built());
    EXPECT_EQ(Game().Money.Value(), 2 * miner.Price());
}

TEST_F(Mining, FillsOnlyWhileCreepsAreFoughtAndAClickCashesItIn) {
    Miner& miner = LoadSite();
    Game().Money.Set(miner.Price());
    miner.Build();
    Game().CurrentMode.Set(GameState::Fighting);
    StepSeconds(5);
    EXPECT_EQ(miner.Resources(), 0) << "no creep";

    Game().CurrentMode.Set(GameState::Building);
    SpawnCreep().SetSpeed(0);
    StepSeconds(2);
    EXPECT_EQ(miner.Resources(), 0) << "no fight";

    Game().CurrentMode.Set(GameState::Fighting);
    // Stops at the first step past 0.5, so the click below comes while less than one whole unit is
    // stored and must neither pay nor empty the container.
    ASSERT_TRUE(StepUntil([&] { return miner.Resources() > 0.5f; }));
    miner.OnClick();
    EXPECT_EQ(Game().Money.Value(), 0) << "less than 1";
    EXPECT_GT(miner.Resources(), 0.5f);

    EXPECT_TRUE(StepUntil([&] { return miner.IsFull(); }, 120));
    // Time spent full must add nothing: the click then pays exactly ContainerSize.
    StepSeconds(2);
    miner.OnClick();
    EXPECT_EQ(Game().Money.Value(), miner.ContainerSize);
    EXPECT_EQ(miner.Resources(), 0);
}

TEST_F(Mining, AFifthMaskAnimationTakesOverTheOldestSphere) {
    LoadArena();
    auto& masks = Service<Controller_Mask_Sphere>();
    Material material;
    masks.RegisterMaterialInstance(material);
    masks.RegisterMaterialInstance(material);
    EXPECT_EQ(masks.materials.size(), 1u);

    for (const float x : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) masks.PlayBuild({x, 0, 0}, 1);
    StepSeconds(0.5f);
    // The first build used this slot and the fourth used _DissolveMaskPosition, so x = 5 here and
    // x = 4 there show that only the oldest was replaced.
    EXPECT_TRUE(IsNear(material.GetVector("_DissolveMask4Position"), {5, 0.35f, 0}, 0.02f));
    EXPECT_TRUE(IsNear(material.GetVector("_DissolveMaskPosition"), {4, 0.35f, 0}, 0.02f));
    EXPECT_EQ(material.GetFloat("_DissolveMaskRadius"), 0.25f);

    StepSeconds(1);
    EXPECT_LT(material.GetVector("_DissolveMask4Position").y, -100) << "parked out of the way";
}

}  // namespace
}  // namespace Quorvil
