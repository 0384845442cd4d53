/*
 * Drives the controls of a loaded scene through the real event system with two scripted pointers.
 * A test sets a hand's target and held state and then steps the world; the input module turns that
 * into presses, drags, scrolls and hovers, and the controls answer through signals, hits and
 * selection. Both pointers and the direct ray checks start at the origin, so they see the same
 * things. The tests run once on a flat canvas and once on a curved one.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/pointer_input_module.h"
#include "engine/canvas/text.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// Two pointers at the origin, worked by the test.
struct Hands : PointerInputModule {
    struct Hand {
        // This direction points behind the origin, away from the controls used here, so an idle
        // hand touches nothing.
        Vec3 Target{0, 0, -1};
        bool Held = false;
        bool WasHeld = false;
        Vec2 Scroll{0};
    };

    void Process() override {
        // The keys are used up by the exchanges, so one setting acts for one frame. If the
        // selected object takes the update, the exchanges don't run and the keys wait for the next
        // frame.
        if (!UpdateSelected()) ProcessNavigation(std::exchange(Axes, {}), std::exchange(Submit, false), false);
        for (int i = 0; i < 2; ++i) {
            Hand& hand = Each[i];
            PointerEvent& event = Aim(i, {Vectors::Zero, Normalized(hand.Target)});
            // A press or a release is the difference from the frame before, so WasHeld may be
            // brought up to date only at the end of the loop. The press is handled before the
            // drag, so a release ends the drag before that frame's movement can count.
            ProcessPress(event, hand.Held && !hand.WasHeld, !hand.Held && hand.WasHeld);
            ProcessMove(event);
            ProcessDrag(event);
            ProcessScroll(event, std::exchange(hand.Scroll, {}));
            hand.WasHeld = hand.Held;
        }
    }

    Hand Each[2];
    Vec2 Axes{0};
    bool Submit = false;
};

struct HoverLog : Component, PointerEnterHandler, PointerExitHandler {
    void OnPointerEnter(const PointerEvent&) override { Text += '+'; }
    void OnPointerExit(const PointerEvent&) override { Text += '-'; }
    std::string Text;
};

/// The parameter is the canvas's curve radius.
class Pointing : public WorldTest, public testing::WithParamInterface<float> {
protected:
    Pointing() {
        Scenes::Load("Controls");
        Get<Canvas>("Canvas").CurveRadius = GetParam();
        hands = &Scenes::Create("Hands").Add<Hands>();
        for (Button* button : Scenes::FindAll<Button>()) {
            // The button is its own listener's owner, so the subscription ends with the button.
            // The names are collected in the order of the clicks.
            button->Clicked.Subscribe(button, [this, button] { clicks.push_back(button->Object().Name()); });
        }
    }

    template <class T>
    static T& Get(std::string_view name) {
        return Scenes::FindObject(name)->Require<T>();
    }
    // Gives the world point at a fraction of the width, halfway up. Fractions outside 0 to 1 lie
    // beyond the edge: 1.02 is just past the right side.
    static Vec3 On(std::string_view name, float x = 0.5f) { return Get<RectTransform>(name).ShownPoint({x, 0.5f}); }
    static SceneObject* HitAt(Vec3 point) { return EventSystem::Raycast(Ray{Vectors::Zero, Normalized(point)}).Object; }

    // Takes one frame, so a change of target and a change of the held state arrive together. A
    // click therefore needs two calls, as a press and a release in one frame would never be seen.
    void Move(Vec3 target, bool held) {
        hands->Each[0].Target = target;
        hands->Each[0].Held = held;
        Step();
    }
    void Click(Vec3 target) {
        Move(target, true);
        Move(target, false);
    }

    Hands* hands;
    std::vector<std::string> clicks;
};

INSTANTIATE_TEST_SUITE_P(FlatAndCurved, Pointing, testing::Values(0.0f, 1000.0f));

TEST_P(Pointing, AClickEndsWhereItBeganAndSelects) {
    // The press and the release fall on different buttons, so neither is clicked.
    Move(On("Play"), true);
    Move(On("Back"), false);
    EXPECT_THAT(clicks, ElementsAre());

    Click(On("Play", 0.98f));
    EXPECT_THAT(clicks, ElementsAre("Play"));
    EXPECT_EQ(EventSystem::Selected(), Scenes::FindObject("Play"));

    // Just past the edge the press misses the button, which also clears the selection.
    Click(On("Play", 1.02f));
    EXPECT_THAT(clicks, ElementsAre("Play"));
    EXPECT_EQ(EventSystem::Selected(), nullptr);
}

TEST_P(Pointing, TwoHandsClickTwoButtonsButOneButtonOnce) {
    for (const char* second : {"Back", "Play"}) {
        for (const bool held : {true, false}) {
            // The second hand is set first because Move steps the world; both hands then press,
            // and later release, in the same frame. On the last round both are on Play, which must
            // count as one click.
            hands->Each[1].Target = On(second);
            hands->Each[1].Held = held;
            Move(On("Play"), held);
        }
    }
    EXPECT_THAT(clicks, ElementsAre("Play", "Back", "Play"));
}

TEST_P(Pointing, WhatIsSwitchedOffDoesNotAnswer) {
    Click(On("Stepper/Left"));
    EXPECT_EQ(EventSystem::Selected(), nullptr);

    auto& group = Get<CanvasGroup>("Panel");
    // A group that isn't interactable still stops the ray but ignores the click. Without
    // BlocksRaycasts, or at zero alpha, the ray finds nothing at all there.
    group.Interactable = false;
    Click(On("Play"));
    EXPECT_EQ(HitAt(On("Play")), Scenes::FindObject("Play"));
    group.Interactable = true;
    group.BlocksRaycasts = false;
    EXPECT_EQ(HitAt(On("Play")), nullptr);
    group.BlocksRaycasts = true;
    group.Alpha = 0;
    EXPECT_EQ(HitAt(On("Play")), nullptr);
    group.Alpha = 1;

    Move(On("Play"), true);
    // Switching the module off in the middle of a press must drop that press; otherwise the
    // release below would complete a click.
    EventSystem::Module()->SetEnabled(false);
    Step();
    EventSystem::Module()->SetEnabled(true);
    Move(On("Play"), false);
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_P(Pointing, HoverEntersAParentOnceAndTintsTheControl) {
    auto& panel = Scenes::FindObject("Panel")->Add<HoverLog>();
    auto& play = Scenes::FindObject("Play")->Add<HoverLog>();
    Move(On("Play"), false);
    Step(5);
    EXPECT_GT(Get<Button>("Play").Tint().g, 1);
    // Play and Back lie in the same panel, so passing from one to the other leaves Play but not
    // the panel.
    Move(On("Back"), false);
    EXPECT_EQ(play.Text, "+-");
    EXPECT_EQ(panel.Text, "+");
    // The hovered object disappears under the pointer; the panel must still hear of its exit, and
    // just once.
    Scenes::FindObject("Back")->Destroy();
    Step();
    Move({0, 0, -1}, false);
    EXPECT_EQ(panel.Text, "+-");
}

TEST_P(Pointing, TheNearerCanvasIsHitUnlessOrderOrFacingSayOtherwise) {
    SceneObject& cover = Spawn("{Extends: Prefabs/Widgets/Canvas, Position: [0, 0, 1], Image: {}}");
    EXPECT_EQ(HitAt(Vectors::Forward), &cover);
    // A lower sorting order puts the cover behind the scene's canvas although it is nearer. At
    // equal order it loses again once it is turned away, as a canvas isn't hit from behind.
    cover.Require<Canvas>().SortingOrder = -1;
    EXPECT_EQ(HitAt(Vectors::Forward), Scenes::FindObject("Map"));
    cover.Require<Canvas>().SortingOrder = 0;
    cover.Rotate(Euler(0, 180, 0));
    EXPECT_EQ(HitAt(Vectors::Forward), Scenes::FindObject("Map"));
}

TEST_P(Pointing, SlidersAndTogglesReportChangesOnly) {
    auto& slider = Get<Slider>("Slider");
    std::vector<int> values;
    slider.Changed.Subscribe(&slider, [&](float value) { values.push_back(RoundToInt(value)); });
    // Neither setting 6 nor pressing the handle off its centre is reported, since the value stays
    // as it was.
    slider.SetValue(6);
    Click(On("Handle", 0.9f));
    Move(On("Track", 0.2f), true);
    Move(On("Track", 0.8f), true);
    EXPECT_TRUE(IsNear(On("Handle"), On("Track", 0.8f)));
    // Beyond the end of the track the value is held at 10, so the second of these moves reports
    // nothing.
    Move(On("Track", 1.6f), true);
    Move(On("Track", 1.7f), true);
    Move(On("Track", 0.5f), false);
    // The value 10 no longer fits the new range and is pulled down to 4, which counts as a change.
    slider.SetRange(0, 4);
    EXPECT_THAT(values, ElementsAre(2, 8, 10, 4));

    auto& toggle = Get<Toggle>("Toggle");
    std::vector<bool> states;
    toggle.Changed.Subscribe(&toggle, [&](bool on) { states.push_back(on); });
    toggle.SetOn(true);
    Click(On("Toggle"));
    EXPECT_THAT(states, ElementsAre(false));
    EXPECT_FALSE(Get<Graphic>("Mark").IsEnabled());
}

TEST_P(Pointing, AScrollViewClipsAndADragTakesTheClick) {
    auto& view = Get<ScrollView>("Map");
    EXPECT_EQ(HitAt(On("Cut", 0.3f)), Scenes::FindObject("Cut"));
    // This part of the button is cut off by the view, so the ray goes through to the panel.
    EXPECT_EQ(HitAt(On("Cut", 0.7f)), Scenes::FindObject("Panel"));

    Move(On("Near"), true);
    // So short a move is not yet a drag, so the release still clicks and the view stays put.
    Move(On("Near", 0.55f), true);
    Move(On("Near", 0.55f), false);
    EXPECT_THAT(clicks, ElementsAre("Near"));
    EXPECT_EQ(view.NormalizedPosition().x, 0);

    Move(On("Near"), true);
    Move(On("Map", 0.6f), true);
    Move(On("Map", 0.35f), true);
    EXPECT_NEAR(view.NormalizedPosition().x, 0.29f, 0.001f);
    // The release is over the button that was pressed, yet the drag has already taken the click.
    // The view then coasts on by itself.
    Move(On("Near"), false);
    EXPECT_THAT(clicks, ElementsAre("Near"));
    StepSeconds(3);
    EXPECT_GT(view.NormalizedPosition().x, 0.4f);

    // The position is held to the end at 1, and the scroll takes it back by 0.1.
    view.SetNormalizedPosition({2, 0});
    hands->Each[0].Scroll = {100, 0};
    Move(On("Map"), false);
    EXPECT_NEAR(view.NormalizedPosition().x, 0.9f, 0.001f);
}

TEST_P(Pointing, ADropdownsListCoversItsNeighboursUntilAChoiceOrAPressElsewhere) {
    auto& dropdown = Get<Dropdown>("Dropdown");
    Click(On("Dropdown"));
    Click(Get<RectTransform>("Toggle").ShownPoint({0.5f, 0.1f}));  // The second row lies over it.
    EXPECT_EQ(Get<Text>("Caption").GetText(), "Русский");
    // The list took the click, so the toggle beneath it is unchanged.
    EXPECT_TRUE(Get<Toggle>("Toggle").IsOn());
    EXPECT_FALSE(dropdown.IsOpen());

    Click(On("Dropdown"));
    EXPECT_TRUE(dropdown.IsOpen());
    Click(On("Title"));
    EXPECT_FALSE(dropdown.IsOpen());
    // Closing the list by a press elsewhere keeps the earlier choice; values count from zero, so 1
    // is the second row.
    EXPECT_EQ(dropdown.Value(), 1);
}

TEST_P(Pointing, KeysMoveAndSubmitTheSelectionOnlyWhenAllowed) {
    for (const bool allowed : {false, true}) {
        hands->SendsNavigationEvents = allowed;
        EventSystem::SetSelected(Scenes::FindObject("Back"));
        // The move goes right from Back to Play, and the submit in the next frame clicks what is
        // then selected. With navigation events off, the same keys do nothing.
        hands->Axes = {1, 0};
        Step();
        hands->Submit = true;
        Step();
    }
    EXPECT_THAT(clicks, ElementsAre("Play"));
}

}  // namespace
}  // namespace Engine
