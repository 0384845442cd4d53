/*
 * Checks the texts that pop up over the lane when something is gained or lost, and the health bars
 * over the creeps. Each test starts in a loaded arena, sets off the changes itself and steps the
 * game before it reads the overlays.
 */
#include "core/events/events.h"
#include "engine/canvas/text.h"
#include "support/level_test.h"
#include "ui/overlays/creep_overlay_drawer.h"
#include "ui/overlays/overlays_manager.h"

namespace Quorvil {

namespace {

class Overlays : public LevelTest {
protected:
    Overlays() { LoadArena(); }

    static std::vector<std::string> Popups() {
        std::vector<std::string> texts;
        for (const Ref<TextBase>& text : Service<OverlaysManager>().Object().GetAllInChildren<TextBase>()) {
            texts.push_back(text->GetText());
        }
        return texts;
    }
};

TEST_F(Overlays, PopupsShowWhatChangedHandsAndWaitOutAPause) {
    Service<OverlaysManager>().ShowMoney(LaneMiddle, -50);
    Events::Fire(MoneyModifierDone{.Position = LaneMiddle, .Amount = 7, .Money = false});
    CreepUnit& creep = SpawnCreep();
    creep.MoneyReward = 10;
    creep.ApplyDamage(1e6f, 1, true);
    StepSeconds(0.5f);
    Game().Pause();
    // The popups must outlast three seconds of pause, although two seconds of running time are
    // enough to end them below.
    StepSeconds(3);
    Game().Unpause();
    EXPECT_THAT(Popups(), testing::UnorderedElementsAre("$-50", "7", "$11"));

    StepSeconds(2);
    EXPECT_THAT(Popups(), testing::IsEmpty());
}

TEST_F(Overlays, OnlyHurtCreepsHaveABarHoweverManyCameBefore) {
    const auto& drawer = *Scenes::Find<CreepOverlayDrawer>();
    // Together with the next one this is six creeps more than there are bars, so the last creep
    // gets its bar only if unhurt ones take none.
    for (int i = 0; i < CreepOverlayDrawer::MaxBars + 5; ++i) SpawnCreep();
    CreepUnit& last = SpawnCreep();
    Step();
    EXPECT_EQ(drawer.BarCount(), 0);

    last.ApplyDamage(1, 1, false);
    Step();
    EXPECT_EQ(drawer.BarCount(), 1);

    for (const Ref<CreepUnit>& creep : Creeps().AllSpawned()) creep->ApplyDamage(1, 1, false);
    Step();
    // Every creep is hurt by now, and the count stops at the limit.
    EXPECT_EQ(drawer.BarCount(), CreepOverlayDrawer::MaxBars);
}

}  // namespace

}  // namespace Quorvil
