#pragma once

#include "core/localization/localized_string.h"
#include "core/save/save_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/input/input_feed.h"
#include "match/upgrades/upgrade_manager.h"
#include "player/ui_player.h"
#include "support/fake_headset.h"
#include "support/game_test.h"

namespace Quorvil {

/// The real menu scenes, worked as a player works them: with the crosshair or, once `Headset` is set, with a laser.
class MenuTest : public GameTest {
protected:
    static constexpr float FadeSeconds = 0.5f;

    void Open(std::string scene) {
        Boot();
        Step(2);  // A rig that sees the headset gain focus points with its left hand.
        Scenes::Load(std::move(scene));
        StepSeconds(1);
    }
    [[nodiscard]] bool Reaches(std::string_view scene, float maxSeconds = 10) {
        return StepUntil([&] { return Scenes::ActiveName() == scene; }, maxSeconds);
    }

    static SceneObject& Find(std::string_view path) { return *Ref(Scenes::FindObject(path)); }
    static std::string TextOf(std::string_view path) { return Find(path).Require<TextBase>().GetText(); }
    /// Whether its canvas draws something on or below it.
    static bool Shows(std::string_view path) {
        const SceneObject& object = Find(path);
        return std::ranges::any_of(Canvas::RootOf(object)->Elements(),
                                   [&](const CanvasElement& each) { return each.Content->Object().IsUnder(object); });
    }

    static testing::AssertionResult Fits(TextBase& text) {
        const bool missing = text.GetText() == LocalizedString::MissingLocalization;
        if (!missing && !text.Layout().Overflows && !text.Layout().MissesGlyphs) return testing::AssertionSuccess();
        return testing::AssertionFailure() << text.Object().DebugName() << " cannot show " << text.GetText();
    }

    void Click(std::string_view path) {
        const Vec3 target = Find(path).Require<RectTransform>().ShownPoint();
        Headset ? ClickWithLaser(target) : ClickWithCrosshair(target);
        StepSeconds(FadeSeconds);
    }
    /// Turns the flat screen's view with the mouse until its middle is on the target.
    void TurnTo(Vec3 target) {
        constexpr float PixelsPerDegree = 10;
        const SceneObject& eye = Scenes::Find<UIPlayer>()->CameraTransform();
        InputFeed::Tap(Key::R);  // Tells the input that this is no gamepad.
        Step(2);
        const Vec3 from = eye.EulerAngles();
        const Vec3 to = ToEulerAngles(LookRotation(target - eye.Position()));
        InputFeed::MoveMouse(Vec2(DeltaAngle(from.y, to.y), DeltaAngle(to.x, from.x)) * PixelsPerDegree);
        Step(2);
    }
    void Tap(InputButton button) {
        InputFeed::Tap(button);
        StepSeconds(FadeSeconds);
    }

    /// Boots with the missions up to this one won, and these points to spend.
    void Progress(int lastWon, int skillPoints) {
        QVProjectContext::Load();
        for (int mission = 0; mission <= lastWon; ++mission) Service<SaveManager>().OpenLevel(mission);
        Service<SaveManager>().SetLastLevel(lastWon);
        Service<UpgradeManager>().SetSkillPoints(skillPoints);
    }

    FakeHeadset* Headset = nullptr;

private:
    void ClickWithCrosshair(Vec3 target) {
        TurnTo(target);
        InputFeed::Tap(MouseButton::Left);
    }

    void ClickWithLaser(Vec3 target) {
        TrackedPose& aim = Headset->State.Controller(HandSide::RightHand).Aim;
        aim.Rotation = LookRotation(target - aim.Position);
        for (const float trigger : {0.0f, 1.0f, 0.0f}) {
            Headset->Right().Trigger = trigger;
            Step(2);
        }
    }
};

}  // namespace Quorvil
