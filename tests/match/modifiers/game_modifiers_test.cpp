/*
 * Queues two timed modifiers on a running game and follows the clock to see which one acts and
 * when both are gone.
 */
#include "match/modifiers/game_modifiers.h"

#include "support/level_test.h"

namespace Quorvil {
namespace {

using Modifiers = LevelTest;

TEST_F(Modifiers, RunOneAtATimeAndReplaceTheirOwnKind) {
    WriteData("Data/Freeze", "{Type: StopCreepsModifier, Duration: 2}");
    WriteData("Data/Rage", "{Type: PlayerDamageModifier, Duration: 1}");
    LoadArena();
    auto& freeze = Assets::Load<GameModifierBase>("Data/Freeze");
    auto& rage = Assets::Load<GameModifierBase>("Data/Rage");
    const CreepUnit& creep = SpawnCreep();

    Game().AddModifier(freeze);
    StepSeconds(1.5f);
    Game().AddModifier(freeze);
    Game().AddModifier(rage);
    // The second freeze restarted the 2 s, so 0.5 s of it is left here and rage has not begun.
    // Together they need 1.5 s more, just inside the 1.6 s below.
    StepSeconds(1.5f);
    EXPECT_TRUE(creep.Stopped());
    EXPECT_EQ(rage.Timer.Value(), 0);

    StepSeconds(1.6f);
    EXPECT_FALSE(creep.Stopped());
    EXPECT_TRUE(Game().Modifiers.Items().empty());
}

}  // namespace
}  // namespace Quorvil
