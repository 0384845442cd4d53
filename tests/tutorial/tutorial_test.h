/*
 * Drives the tutorial level by calling the game's own objects, so that a test can reach a lesson
 * without playing by hand. Begin loads the level and has to come first, because the accessors look
 * their objects up in the running scene on each call and dereference the result. PlayUpTo repeats
 * one cycle per lesson: hear out its texts, obey it, wait until its stage is finished. The waiting
 * goes through Await, which also gives Meanwhile its turn.
 */
#pragma once

#include "combat/superweapons/super_weapon_controller.h"
#include "combat/towers/tower_base.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/text.h"
#include "engine/input/input_feed.h"
#include "match/game_manager.h"
#include "match/pads/platform.h"
#include "match/rig/qv_player.h"
#include "match/spawning/creep_factory.h"
#include "support/game_test.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_stage.h"
#include "ui/level/dialogue_phrase_presenter.h"
#include "ui/level/dialogue_view.h"
#include "ui/level/game_ui_controller.h"

namespace Quorvil {

/// The shipped tutorial, with short cuts for what its player does. The scripted player takes the long way.
class TutorialTest : public GameTest {
protected:
    // The values are indices into the controller's Stages, so their order must match the order of
    // the stages there. The enum is unscoped so that a lesson converts to the int that Stage and
    // Obey take.
    enum Lesson { Intro, Building, Fighting, Upgrade, SuperWeapons };

    void Begin() {
        Boot();
        Scenes::Load("level_0");
        Step(3);
    }

    static GameManager& Game() { return Service<GameManager>(); }
    static GameUIController& Panel() { return Service<GameUIController>(); }
    static DialogueView& Subtitles() { return *Panel().GetView<DialogueView>(GameUIState::Dialogue); }
    static Platform& Pad() { return *Scenes::Find<Platform>(); }
    static TutorialStage& Stage(int lesson) { return *Scenes::Find<TutorialController>()->Stages.at(lesson); }
    static SuperWeaponController& Weapons() { return *Scenes::Find<SuperWeaponController>(); }
    static int CreepsOut() { return Service<CreepFactory>().SpawnedCount(); }
    static bool IsFighting() { return Game().CurrentMode.Value() == GameState::Fighting; }

    static bool IsShown(GameUIState view) {
        // Compares with exactly 1, so a view that is still fading counts as not shown.
        return Panel().GetIndex().at(view)->Object().Require<CanvasGroup>().Alpha == 1;
    }
    static bool CanStartWave() {
        const Button& start = Scenes::FindObject("Hud/StartWave")->Require<Button>();
        return start.IsActiveAndEnabled() && start.IsInteractable();
    }
    /// Whether that text stands on the panel, typed out in full.
    static bool Reads(const LocalizedString& text) {
        return IsShown(GameUIState::Dialogue) && Subtitles().LeftPhrase->Text->GetText() == text.GetLocalizedText();
    }

    /// Throws when it does not happen within a minute.
    void Await(std::string_view what, const std::function<bool()>& happened) {
        // The comma expression runs Meanwhile, drops its result and yields false, so the wait goes
        // on. In the frame where the condition holds, Meanwhile is not run.
        if (!StepUntil([&] { return happened() || (Meanwhile(), false); })) {
            throw std::runtime_error(fmt::format("waited in vain for {}", what));
        }
    }
    void HearOut() {
        Await("a text", [] { return Subtitles().PlayingDialogue; });
        // A stage may speak several texts with short breaks. If another has begun within three
        // frames of the silence, the loop waits for that one too. A text must be playing or about
        // to begin, or the first wait throws after a minute.
        do {
            Await("silence", [] { return !Subtitles().PlayingDialogue; });
            Step(3);
        } while (Subtitles().PlayingDialogue);
    }

    void StartWave() {
        Await("the start button", CanStartWave);
        Game().StartNewWave();
    }
    /// At the keyboard, at the ground ahead.
    void FireSuperweapon() {
        Await("the superweapon",
              [] { return !Weapons().Strike.Cooldown && Game().Money.Value() >= Weapons().Strike.Cost; });
        InputFeed::Press(Key::Q);
        StepSeconds(1.5f);
        InputFeed::Release(Key::Q);
        Step(2);
        // The cooldown is the sign that the shot went off; it was seen to be clear before the key
        // was pressed.
        EXPECT_TRUE(Weapons().Strike.Cooldown) << "it was not fired";
    }

    /// Does what a lesson asks for.
    void Obey(int lesson) {
        SceneObject& rig = Service<QVPlayer>().Object();
        // Takes the ring's place on the ground but keeps the rig's own height: a ring at x 2, z 5
        // and a rig at height 1 give (2, 1, 5).
        if (lesson == Intro)
            rig.SetPosition(Flat(Scenes::FindObject("TeleportRing")->Position()) + Vec3(0, rig.Position().y, 0));
        if (lesson == Building) Pad().BuildTower(0);
        if (lesson == Upgrade) Pad().Upgrade();
        if (lesson == Fighting || lesson == SuperWeapons) StartWave();
        // Comes after StartWave, so for SuperWeapons the shot falls into a wave that has been
        // started.
        if (lesson == SuperWeapons) FireSuperweapon();
    }
    void AwaitEndOf(int lesson) {
        Await("the lesson's end", [&] { return Stage(lesson).Finished(); });
    }
    /// Plays the lessons from `first` on, and hears out the texts of `lesson`.
    void PlayUpTo(Lesson lesson, Lesson first = Intro) {
        for (int each = first; each < lesson; ++each) {
            HearOut();
            Obey(each);
            AwaitEndOf(each);
        }
        HearOut();
    }
    void ExpectWin() {
        Await("the end", [] { return Game().IsOver(); });
        EXPECT_EQ(Game().CurrentMode.Value(), GameState::Won);
    }

    /// Runs in every frame of `Await`.
    std::function<void()> Meanwhile = [] {};
};

}  // namespace Quorvil
