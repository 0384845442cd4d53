/*
 * Follows one effect through the pooler: ignored while its prefab is unregistered, then taken from
 * a pool of two that grows to three, and returned when its time is up.
 */
#include "match/effects/effects_pooler.h"

#include "support/game_test.h"

namespace Quorvil {
namespace {

using EffectPools = GameTest;

TEST_F(EffectPools, GrowWhenTheyRunDryAndTakeEffectsBackOnTime) {
    auto& pooler = Scenes::Create("Pooler").Add<EffectsPooler>();
    const SceneObject& sparks = Assets::Load<SceneObject>("Prefabs/Effects/Sparks");
    pooler.Spawn(&sparks, Vectors::Up, NoRotation, 300);
    EXPECT_TRUE(pooler.Object().Children().empty());

    pooler.Register(&sparks, 2);
    Step(5);
    const EffectPool& pool = pooler.GetPool(sparks);
    EXPECT_EQ(pool.IdleCount(), 2);
    // The third spawn finds the pool empty, so a new object is made. It is the one watched below.
    for (int i = 0; i < 3; ++i) pooler.Spawn(&sparks, Vectors::Up, NoRotation, 300);
    const SceneObject& effect = pooler.Object().Child(0).Child(2);
    // The 300 given to Spawn is in milliseconds. At 0.27 s the effect is still out, and at 0.33 s
    // it must be back.
    StepSeconds(0.27f);
    EXPECT_TRUE(effect.IsActive());
    EXPECT_EQ(effect.Position(), Vectors::Up);

    StepSeconds(0.06f);
    EXPECT_FALSE(effect.IsActive());
    EXPECT_EQ(pool.IdleCount(), 3);
}

}  // namespace
}  // namespace Quorvil
