/*
 * Plays whole matches in a small arena and checks the rules around them: how each mode is won or
 * lost, what is paid, when hints, dialogues and pauses take their turn, and what is saved. A test
 * describes its arena as text, loads it, plays waves or calls the game manager directly, and steps
 * time until the outcome can be read. Progress outlives a reload within a test, and several tests
 * load twice or more to rely on just that.
 */
#include <gmock/gmock.h>

#include "core/content/hint.h"
#include "core/events/events.h"
#include "core/save/save_manager.h"
#include "core/store/oculus_provider.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/render/effects/line_renderer.h"
#include "match/rig/qv_player.h"
#include "match/upgrades/upgrade_graph.h"
#include "match/upgrades/upgrade_manager.h"
#include "player/controller_line.h"
#include "support/achievements.h"
#include "support/fake_headset.h"
#include "support/level_test.h"
#include "ui/level/dialogue_view.h"
#include "ui/level/game_ui_controller.h"
#include "ui/level/hint_view.h"

namespace Quorvil {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Match : public LevelTest {
protected:
    static GameUIState Panel() { return Service<GameUIController>().CurrentState(); }
    static HintView& Hints() { return *Service<GameUIController>().GetView<HintView>(GameUIState::Hint); }
    // Asks the view for its hint only while the hint panel is showing. Any other panel gives an
    // empty name.
    static std::string_view ShownHint() {
        return Panel() == GameUIState::Hint ? Hints().CurrentHint()->AssetName() : "";
    }

    void TurnHintPage() {
        StepSeconds(1);
        Hints().Object().GetInChildren<Button>()->Clicked.Emit();
        Step();
    }

    Tracked listener;
};

// Starts inactive, so finding it active later proves that the match has launched it.
constexpr const char* Finale = "Finale: {Active: false, Timeline: {}}";

TEST_F(Match, ClassicIsWonAfterItsLastWave) {
    LoadArena({.Mission = 3, .Waves = "2 Crawler, 2 Crawler"});
    std::vector<GameState> states;
    // Subscribed after loading, so the first Building state isn't in the list. The one that is
    // there comes between the two waves.
    Game().StateChanged.Subscribe(&listener, [&](GameState state) { states.push_back(state); });
    BuildTower(0, 2);

    PlayWave();
    PlayWave();

    EXPECT_THAT(states, ElementsAre(GameState::Fighting, GameState::Building, GameState::Fighting, GameState::Won));
    EXPECT_EQ(Game().Statistics.Killed, 4);
    EXPECT_EQ(Panel(), GameUIState::GameOver);
    EXPECT_EQ(Service<SaveManager>().GetLastLevel(), 3);
    EXPECT_EQ(Service<SaveManager>().RatingForLevel(3), Missions::BestRating);
}

TEST_F(Match, EveryModeIsLostWithTheBaseAndStaysLost) {
    for (const GameMode mode : {GameMode::Classic, GameMode::Hack, GameMode::Farm, GameMode::Buggy}) {
        SCOPED_TRACE(EnumName(mode));
        LoadArena({.Waves = "9 Crawler", .Mode = mode, .Rules = "StartHp: 6, HackSpeed: 1"});
        int endings = 0;
        // The counter lives for one pass of the loop. The subscriptions are therefore tied to this
        // arena's manager and not to the fixture's listener, which outlives it.
        Game().MissionFailed.Subscribe(&Game(), [&] { ++endings; });
        Game().MissionComplete.Subscribe(&Game(), [&] { ++endings; });

        PlayWave();
        ASSERT_EQ(State(), GameState::Lost);
        // Tries everything that might revive a lost match: more damage, a win, a new wave and a
        // pause. The match must stay lost with one ending, no creeps and nothing earned.
        Game().ReceiveDamage(1);
        Game().GameOver(true);
        Game().ResetWaveStarted();
        StartWave();
        Game().Pause();
        StepSeconds(6);

        EXPECT_EQ(State(), GameState::Lost);
        EXPECT_EQ(endings, 1);
        EXPECT_EQ(Creeps().SpawnedCount(), 0);
        EXPECT_FALSE(Game().Paused);
        EXPECT_EQ(Service<UpgradeManager>().SkillPoints(), 0);
    }
}

TEST_F(Match, FarmIsWonByMoneyDuringAFight) {
    LoadArena({.Waves = "9 Crawler", .Mode = GameMode::Farm, .Rules = "StartMoney: 0, RequiredMoney: 15"});
    BuildTower(0, 2);
    PlayWave();
    EXPECT_EQ(State(), GameState::Won);
    // The wave was never finished, so it was the money that ended the match.
    EXPECT_EQ(Game().WavesPlayed, 0);
}

TEST_F(Match, HackRepeatsItsWavesUntilTheProgressIsFull) {
    // RepeatFrom counts from one, so 2 sends the match back to index 1, which gives 0, 1, 2, 1, 2.
    // At 4 a second an empty wave adds 20.4: four waves reach 81.6 and the fifth passes 100 with
    // 102.
    LoadArena({.Waves = "~, ~, ~", .Mode = GameMode::Hack, .Rules = "HackSpeed: 4, RepeatFrom: 2"});
    std::vector<int> waves;
    Events::Subscribe<Quorvil::StartWave>(&listener, [&](const auto& wave) { waves.push_back(wave.Index); });

    // An empty wave lasts 5.1 s.
    for (int wave = 0; wave < 5; ++wave) {
        PlayWave();
        StepSeconds(3);
    }
    EXPECT_THAT(waves, ElementsAre(0, 1, 2, 1, 2));
    EXPECT_EQ(State(), GameState::Won);
}

TEST_F(Match, AHintBetweenWavesHoldsTheBuildPhaseAndTheHackOnce) {
    const ArenaSetup setup{.Waves = "~, {Hint: Data/Hints/Runner}", .Mode = GameMode::Hack, .Rules = "HackSpeed: 10"};
    LoadArena(setup);
    PlayWave();
    const float progress = Game().HackProgress.Value();
    // Ten seconds at a speed of 10 would add 100, so the progress would plainly show it if the
    // hack ran on behind the hint.
    StepSeconds(10);
    EXPECT_EQ(ShownHint(), "Runner");
    EXPECT_EQ(State(), GameState::Fighting);
    EXPECT_EQ(Game().HackProgress.Value(), progress);

    TurnHintPage();
    EXPECT_EQ(State(), GameState::Building);

    // The hint has been seen by now, so the second visit goes from the wave straight to building.
    LoadArena(setup);
    PlayWave();
    EXPECT_EQ(State(), GameState::Building);
}

TEST_F(Match, BuggiesBringTheFinaleWhichWinsWhenItHasPlayed) {
    LoadArena({.Waves = "'1 Buggy after 0, 9 Crawler after 8'",
               .Mode = GameMode::Buggy,
               .Rules = "HackValue: 0.05, SuccessTimeline: Finale, SuccessTimelineDuration: 8",
               .Objects = Finale});
    StartWave();
    ASSERT_TRUE(StepUntil([] { return Named("Finale").IsActive(); }));
    // With spawning over and no creep left, the wave looks finished. It still may not count as
    // played while the finale runs.
    Named<Spawner>("Spawner").Spawning = false;

    // Stops just short of the finale's 8 seconds. The 0.2 s further down take it to 8.1 and past
    // the end.
    StepSeconds(7.9f);
    EXPECT_EQ(Game().Health, 100);
    EXPECT_EQ(Creeps().SpawnedCount(), 0);
    EXPECT_EQ(Game().WavesPlayed, 0);
    EXPECT_EQ(State(), GameState::Fighting);

    StepSeconds(0.2f);
    EXPECT_EQ(State(), GameState::Won);
    EXPECT_THAT(UnlockedAchievements(), Contains("LONG_WAY_HOME"));
}

TEST_F(Match, AnEarlyStartPaysWhatIsLeftOfTheBonus) {
    LoadArena({.Waves = "{MaxBonus: 90}, {MaxBonus: 90}, {MaxBonus: 15}"});
    PlayWave();
    EXPECT_EQ(Game().Money.Value(), 250);

    StepSeconds(15);
    // The bonus shrinks while the player waits, and after 15 s there are 258 - 250 = 8 left of it.
    // The second call finds the wave already started and must not pay again.
    StartWave();
    StartWave();
    EXPECT_EQ(Game().Money.Value(), 258);
}

TEST_F(Match, OpensOnTheHudWithEarlyListenersHearingTheMoney) {
    // BeginArena leaves the opening still to come, so the subscription below is in place before
    // the starting money is set. The -1 tells a listener that was never called from one that heard
    // a value.
    BeginArena({.Rules = "StartMoney: 70"});
    int money = -1;
    Game().Money.Subscribe(&listener, [&](int value) { money = value; });
    StepSeconds(3);

    EXPECT_EQ(money, 70);
    EXPECT_EQ(Panel(), GameUIState::Game);
    EXPECT_EQ(Service<QVPlayer>().FadeAlpha(), 0);
}

TEST_F(Match, OpensInAHeadsetWithBothLasersAndWaitsForAnEarlyPause) {
    FakeHeadset::Attach();
    const ArenaSetup setup{.Rules = "StartDialogue: Data/Dialogues/Level1"};
    LoadArena(setup);
    StepSeconds(2);
    for (const ControllerLine* line : {Service<QVPlayer>().LeftLine, Service<QVPlayer>().RightLine}) {
        // Inactive objects are searched too, so a laser that is switched off fails the check
        // instead of not being found.
        EXPECT_TRUE(line->Object().GetInChildren<LineRenderer>(Inactive::Include)->IsActiveAndEnabled());
    }

    BeginArena(setup);
    StepSeconds(0.5f);
    // Pauses half a second in, while the level is still opening. The panel must be fully visible
    // all the same, and the dialogue may only begin after the pause.
    Game().Pause();
    StepSeconds(2);
    EXPECT_EQ(Panel(), GameUIState::Pause);
    EXPECT_EQ(Service<GameUIController>().Object().Require<CanvasGroup>().Alpha, 1);
    Game().Unpause();
    Step(2);
    EXPECT_EQ(State(), GameState::Dialogue);
}

TEST_F(Match, OpensWithEveryHintWithOrWithoutADialogue) {
    for (const char* rules : {"", "StartDialogue: Data/Dialogues/Level1"}) {
        LoadArena({.Waves = "{Hint: Data/Hints/Crawler, AdditionalHints: [Data/Hints/Building]}", .Rules = rules});
        if (Game().StartDialogue) {
            // A pause has no effect during a dialogue, which must play on and give way to the
            // hint.
            Game().Pause();
            EXPECT_EQ(State(), GameState::Dialogue);
            ASSERT_TRUE(StepUntil([] { return Panel() == GameUIState::Hint; }, 120));
        }
        // The additional hint is shown first and the wave's own hint last.
        EXPECT_EQ(ShownHint(), "Building");
        TurnHintPage();
        EXPECT_EQ(ShownHint(), "Crawler");
        TurnHintPage();
        EXPECT_EQ(Panel(), GameUIState::Game);
        EXPECT_EQ(State(), GameState::Building);
    }
}

TEST_F(Match, AWinPaysOnlyForWhatEarlierWinsHaveNot) {
    // Mission 7 is worth 30.
    const struct {
        // The total is what all wins so far have paid. The first win earns 18 and its repeat
        // nothing, a better one adds 4 to make 22, and an unhurt base adds 8 to reach the full 30.
        // Out of 100 health, losing 50 still gives rating 0 and losing 49 gives rating 1. The win
        // with 60 damage comes after a better one and changes neither number.
        int damage, rating, total;
    } wins[] = {{50, 0, 18}, {50, 0, 18}, {49, 1, 22}, {0, 2, 30}, {60, 2, 30}, {0, 2, 30}};
    for (const auto& win : wins) {
        LoadArena({.Mission = 7});
        Game().ReceiveDamage(win.damage);
        Game().GameOver(true);
        // Ending the match a second time must not pay a second time.
        Game().GameOver(true);
        EXPECT_EQ(Service<UpgradeManager>().SkillPoints(), win.total);
        EXPECT_EQ(Service<SaveManager>().RatingForLevel(7), win.rating);
    }
}

TEST_F(Match, KillsWithTheGunPayMoreAndCountAsCloseCalls) {
    const struct {
        int cost, points;
        bool gun;
        // The gun's numbers fit five percent on top, rounded up: 7 becomes 7.35 and pays 8, 10
        // becomes 10.5 and scores 11, and 20 gives exactly 21.
        int paid, scored;
    } kills[] = {{7, 10, false, 7, 10}, {7, 10, true, 8, 11}, {20, 20, true, 21, 21}};
    LoadArena();
    for (const auto& kill : kills) {
        Game().Money.Set(0);
        Game().Statistics.Points = 0;
        CreepUnit& creep = SpawnCreep("Crawler", LaneEnd - Vec3(0.7f, 0, 0));
        creep.MoneyReward = kill.cost;
        creep.Points = kill.points;
        creep.ApplyDamage(1000, 1, kill.gun);
        StepSeconds(1);

        EXPECT_EQ(Game().Money.Value(), kill.paid);
        EXPECT_EQ(Game().Statistics.Points, kill.scored);
        // All three die at the same spot near the base, but only a kill with the gun unlocks this.
        // The third kill must not list it again.
        EXPECT_EQ(std::ranges::count(UnlockedAchievements(), "YOU_SHALL_NOT_PASS"), kill.gun ? 1 : 0);
    }
}

TEST_F(Match, ASaleReturnsAShareOfEveryLevelPaidFor) {
    // With nothing to start from, the money after the sale is the refund alone: 0.4 of both
    // levels' costs, give or take the rounding.
    LoadArena({.Rules = "StartMoney: 0"});
    const int firstLevel = Assets::Load<TowerBase>("Prefabs/Towers/Cannon1").Cost;
    const int secondLevel = BuildTower(0, 1).Cost;
    Pad(1).SellTower();
    StepSeconds(3);
    EXPECT_NEAR(Game().Money.Value(), 0.4 * (firstLevel + secondLevel), 0.5);
}

TEST_F(Match, TheBaseIsRepairedOnlyInAFight) {
    Boot();
    const auto& graph = Assets::Load<UpgradeGraph>("Data/Upgrades/Base/BaseFixing");
    Service<UpgradeManager>().SetLevel(Missions::Count - 1);
    Service<UpgradeManager>().Set(graph, 0, true);
    const float rate = Service<UpgradeManager>().TryGetEffect(graph, 0)->Effects.front().Amount;

    // The only creep is due after 10000 s, so the fight goes on without anything touching the
    // base.
    LoadArena({.Waves = "1 Crawler after 10000"});
    Game().ReceiveDamage(90);
    StepSeconds(20);
    EXPECT_EQ(Game().Health, 10);

    StartWave();
    // The rate is in health per second, so this is time for three whole points and half of a
    // fourth: 10 becomes 13.
    StepSeconds(3.5f / rate);
    EXPECT_EQ(Game().Health, 13);
}

TEST_F(Match, ThePauseButtonIgnoresABounce) {
    LoadArena();
    Game().TryPause();
    StepSeconds(0.1f);
    // Only 0.1 s after the first press, so it is taken for a bounce and the game stays paused. The
    // next press comes 0.25 s after the first and counts.
    Game().TryPause();
    EXPECT_EQ(Time::Scale(), 0);

    StepSeconds(0.15f);
    Game().TryPause();
    EXPECT_EQ(Time::Scale(), 1);

    Game().DisablePause();
    StepSeconds(1);
    Game().TryPause();
    EXPECT_FALSE(Game().Paused);
}

TEST_F(Match, ResumingWithTheHeadsetOffExcusesOneRemoval) {
    FakeHeadset& headset = FakeHeadset::Attach();
    const auto wear = [&](bool worn) {
        headset.State.IsMounted = worn;
        Step(2);
    };
    LoadArena();
    wear(false);
    EXPECT_TRUE(Game().Paused);

    // Resumed while the headset is still off. The next removal is therefore forgiven, and the one
    // after it pauses as usual.
    Game().Unpause();
    for (const bool pauses : {false, true}) {
        wear(true);
        wear(false);
        EXPECT_EQ(Game().Paused, pauses);
    }
}

}  // namespace
}  // namespace Quorvil
