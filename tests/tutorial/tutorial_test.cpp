/*
 * Plays the shipped tutorial on a stepped clock and checks that a slow, failing, pausing or
 * headset-wearing player still gets through it. A test calls Begin, usually lets PlayUpTo obey the
 * lessons before the one of interest, then leaves the plain course and looks at the game's state.
 * What must hold during the waits is put into Meanwhile, which Await runs while its condition is
 * false; plain Step and StepUntil calls do not run it.
 */
#include "tutorial/tutorial_test.h"

#include "combat/creeps/creep_unit.h"
#include "core/localization/localization_manager.h"
#include "core/store/oculus_provider.h"
#include "engine/physics/box_collider.h"
#include "engine/store/store.h"
#include "player/controllers/xr_controller_model.h"
#include "player/hints/controller_hint_view.h"
#include "player/hints/controller_hints.h"
#include "support/fake_headset.h"
#include "tutorial/stages/final_stage.h"
#include "ui/towers/tower_menu.h"

namespace Quorvil {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST_F(TutorialTest, AnIdlerIsRemindedAndTheNextLessonIsStillReadInFull) {
    Begin();
    for (const Lesson lesson : {Intro, Building, Fighting, Upgrade}) {
        SCOPED_TRACE(lesson);
        const TutorialStage& stage = Stage(lesson);
        Await("the second text", [&] { return Reads(stage.Text2); });
        HearOut();
        for (int reminder = 0; reminder < 2; ++reminder) {
            // HearOut returns three frames after the silence began, so this count starts slightly
            // late; the tolerance of 0.2 seconds below takes that up.
            const float silentFrom = Time::Now();
            Await("a reminder", [] { return Subtitles().PlayingDialogue; });
            EXPECT_NEAR(Time::Now() - silentFrom, stage.RepeatAfter, 0.2f);
            // The last one is obeyed as it begins, where that can be done.
            if (reminder == 1 && lesson != Fighting) break;
            Await("its text", [&] { return Reads(stage.RepeatText); });
            HearOut();
        }
        EXPECT_FALSE(stage.Finished());
        // Except for Fighting, this runs while the second reminder is still speaking. The next
        // pass then waits for the following lesson's Text2 to stand in full, which fails if the
        // interrupted reminder spoils it.
        Obey(lesson);
        AwaitEndOf(lesson);
    }
}

TEST_F(TutorialTest, NothingCanBeBoughtOrSoldBeforeItsLesson) {
    Begin();
    const BoxCollider& pad = Pad().Object().Require<BoxCollider>();
    EXPECT_FALSE(pad.IsEnabled());
    PlayUpTo(Fighting);
    EXPECT_TRUE(pad.IsEnabled());
    EXPECT_FALSE(TowerMenu::CanUpgrade());

    Obey(Fighting);
    AwaitEndOf(Fighting);
    HearOut();
    EXPECT_TRUE(TowerMenu::CanUpgrade());
    EXPECT_FALSE(TowerMenu::CanSell());
}

TEST_F(TutorialTest, ThreeHitsOnTheBaseAndAnEmptyPurseAreNoDeadEnd) {
    Begin();
    PlayUpTo(SuperWeapons);
    Pad().TryDisable();
    for (int attempt = 0; attempt < 3; ++attempt) {
        StartWave();
        if (attempt == 1) FireSuperweapon();
        Await("the restart", [] { return !IsFighting(); });
        EXPECT_EQ(Game().Health, Game().StartHp);
        EXPECT_EQ(CreepsOut(), 0);
        EXPECT_TRUE(Subtitles().PlayingDialogue);
    }

    Pad().TryEnable();
    // FireSuperweapon waits for Money to reach Strike.Cost, so the purse must fill again within a
    // minute or Await throws.
    Game().Money.Set(0);
    Obey(SuperWeapons);
    ExpectWin();

    const Tracked listener;
    std::vector<std::string> unlocked;
    Store& store = dynamic_cast<OculusProvider&>(Service<IStoreProvider>()).GetStore();
    store.ReadUnlocked(&listener, [&](const auto& reply) { unlocked = reply.Value; });
    store.Flush();
    EXPECT_THAT(unlocked, testing::Contains("READY_FOR_BATTLE"));
}

TEST_F(TutorialTest, ThreeWavesWithoutASuperweaponAreExplainedAndRepeated) {
    Begin();
    PlayUpTo(SuperWeapons);
    // Stays set to the end of the test, so the last wave, which does use the superweapon, is held
    // to the same rule.
    Meanwhile = [] { EXPECT_EQ(Game().Health, Game().StartHp) << "the cannon alone must hold"; };
    for (int attempt = 0; attempt < 3; ++attempt) {
        StartWave();
        Await("the reminder", [] { return Reads(Stage(SuperWeapons).RepeatText); });
        EXPECT_FALSE(IsFighting());
    }
    Obey(SuperWeapons);
    ExpectWin();
}

TEST_F(TutorialTest, HitsTakenInTheFirstWaveDoNotFailTheLast) {
    Begin();
    PlayUpTo(Fighting);
    StepSeconds(3);
    Pad().TryDisable();
    Obey(Fighting);
    AwaitEndOf(Fighting);
    ASSERT_LT(Game().Health, Game().StartHp);

    Pad().TryEnable();
    // Starts at Upgrade because the three lessons before it are done; the loop obeys that one
    // lesson and then hears out the texts of SuperWeapons.
    PlayUpTo(SuperWeapons, Upgrade);
    Obey(SuperWeapons);
    ExpectWin();
}

TEST_F(TutorialTest, KillingEachCreepAtTheTunnelLeavesNoGapThatEndsAWaveEarly) {
    Begin();
    PlayUpTo(Fighting);
    Meanwhile = [] {
        // Loops over a copy of the list, as a kill may change the factory's own while the loop
        // runs.
        for (CreepUnit* creep : std::vector(Service<CreepFactory>().AllSpawned())) {
            if (!creep->Dead) creep->ApplyDamage(creep->CurrentHp(), 1, true);
        }
    };
    Obey(Fighting);
    Await("the wave's end", [] { return !IsFighting(); });
    // A wave ended in a gap between two creeps would still send out the rest. StepUntil does not
    // run Meanwhile, so a late creep would live long enough to be counted.
    EXPECT_FALSE(StepUntil([] { return CreepsOut() > 0; }, 5));
}

TEST_F(TutorialTest, PausingAndChangingTheLanguageBreakNothingAtAnyMoment) {
    constexpr float FadeSeconds = 0.4f;

    Begin();
    std::size_t pauses = 0;
    Deadline next(1, TimeKind::Scaled);
    // Steps the world from inside Await. This does not recurse, since StepSeconds does not call
    // Meanwhile.
    Meanwhile = [&] {
        if (!next.HasPassed() || Game().IsOver()) return;
        Game().Pause();
        const auto& languages = LocalizationManager::Languages();
        // The index is raised before use: with three languages it runs 1, 2, 0, 1, so a different
        // one is set at each pause.
        LocalizationManager::SetCurrentLanguage(languages[++pauses % languages.size()]);
        EXPECT_EQ(Subtitles().LeftPhrase->Name->GetText(),
                  Scenes::Find<TutorialController>()->CharacterName.GetLocalizedText());
        StepSeconds(FadeSeconds);
        for (const auto& [label, view] : Panel().GetIndex()) EXPECT_EQ(IsShown(label), label == GameUIState::Pause);

        const bool speaking = Subtitles().PlayingDialogue;
        Game().Unpause();
        StepSeconds(FadeSeconds);
        // A text may run out during the fade, so the panel is demanded only if speech was on both
        // before and after.
        if (speaking && Subtitles().PlayingDialogue) {
            EXPECT_TRUE(IsShown(GameUIState::Dialogue));
        }
        // True once CurrentWave has left zero and until the upgrade is done. In that time, as
        // before the tower is built, the start button must stay shut.
        const bool betweenWaves = Game().CurrentWave.Value() > 0 && !Stage(Upgrade).Finished();
        if (!Stage(Building).Finished() || betweenWaves) {
            EXPECT_FALSE(CanStartWave()) << "a wave could be started out of turn";
        }
        next = Deadline(0.1f, TimeKind::Scaled);
    };
    PlayUpTo(SuperWeapons);
    StartWave();
    Await("the restart", [] { return !IsFighting(); });
    Obey(SuperWeapons);
    ExpectWin();
    EXPECT_GT(pauses, 100u);
}

TEST_F(TutorialTest, InAHeadsetTheLabelsFollowTheLessonAndSurviveTakingItOff) {
    const auto labels = [](const XRControllerModel& model) {
        std::vector<Touch> shown;
        for (const HintEntry& entry : model.Hints->Hints) {
            if (entry.View()->Object().IsActive()) shown.push_back(entry.TouchInput);
        }
        return shown;
    };
    FakeHeadset& headset = FakeHeadset::Attach();
    Begin();
    const QVPlayer& player = Service<QVPlayer>();
    PlayUpTo(Building);
    EXPECT_THAT(labels(player.ShipModel()), ElementsAre(Touch::Grip));
    EXPECT_THAT(labels(player.SelectModel()), UnorderedElementsAre(Touch::Grip, Touch::Trigger));

    Obey(Building);
    Await("the gun's text", [] { return Reads(Stage(Fighting).Text2); });
    headset.State.IsMounted = headset.State.HasInputFocus = false;
    StepSeconds(30);
    headset.State.IsMounted = headset.State.HasInputFocus = true;
    Step(3);
    Game().Unpause();
    StepSeconds(1);
    // Half a minute off the head must not carry the lesson on: the same text still stands.
    EXPECT_TRUE(Reads(Stage(Fighting).Text2));
    EXPECT_THAT(labels(player.ShipModel()), UnorderedElementsAre(Touch::Grip, Touch::Trigger));
    Await("the start button", CanStartWave);
}

TEST_F(TutorialTest, EachTextLastsAsLongAsItsVoice) {
    constexpr float LongestSilence = 1.5f;

    Begin();
    for (const TutorialStage* stage : Scenes::Find<TutorialController>()->Stages) {
        SCOPED_TRACE(stage->Object().Name());
        // The time the texts stay beyond the voice. Lengths of 3 + 3 + 3 with a voice of 8.2
        // seconds leave 0.8, which passes; a voice of 9.5 gives -0.5 and one of 7 gives 2, which
        // both fail.
        const float spare = stage->Length1 + stage->Length2 + stage->Length3 - stage->VoiceOver.Length();
        for (const float silence : {spare, stage->RepeatLength - stage->Repeat.Length()}) {
            EXPECT_GE(silence, 0);
            EXPECT_LE(silence, LongestSilence);
        }
    }
}

TEST_F(TutorialTest, TheEditorMayStartFromAFinalStageThatOnlySpeaks) {
    Restart(0, true);
    Boot();
    LoadScene("Farewell", R"(
Extends: Scenes/level_0
Children:
  Tutorial:
    TutorialController: {StartFrom: 1, Stages: [Intro, .]}
    FinalStage:
      {Text1: tutorial.upgrade.1, Length1: 3, Text2: tutorial.upgrade.2, Length2: 3, Text3: tutorial.upgrade.3, Length3: 3,
       VoiceOver: Audio/Voices/tutorial.upgrade, AudioDuration: 10})");
    const FinalStage& stage = *Scenes::Find<FinalStage>();
    for (const LocalizedString* text : {&stage.Text1, &stage.Text2, &stage.Text3}) {
        Await("the text", [&] { return Reads(*text); });
    }
    EXPECT_FALSE(stage.Finished());
    // Showing the last text does not finish the stage. That text follows two of 3 seconds, so with
    // an AudioDuration of 10 at most 10 - 6 = 4 seconds are left.
    EXPECT_TRUE(StepUntil([&] { return stage.Finished(); }, 4));
}

}  // namespace
}  // namespace Quorvil
