/*
 * Checks the pointer input that the VR module and cursor templates give to a controller type of
 * one's own. A minimal wand with three flags stands in for the controller, and small subclasses
 * tell the templates how to read it. The tests set the flags or turn the wand, step once, and look
 * at the clicks, drags and cursor that result.
 */
#include "player/ray_ui/vr_ui_cursor.h"
#include "support/world_test.h"

namespace Quorvil {
namespace {

struct Wand : Component {
    bool Pressed = false;
    bool Released = false;
    bool Teleporting = false;
};

class WandModule : public VRInputModule<Wand> {
    bool WasPressed(const Wand& wand) const override { return wand.Pressed; }
    bool WasReleased(const Wand& wand) const override { return wand.Released; }
};

class WandCursor : public VRUICursor<Wand> {
    bool IsTeleportHeld(const Wand& wand) const override { return wand.Teleporting; }
};

struct ClickCounter : Component, PointerClickHandler {
    void OnPointerClick(const PointerEvent& event) override { ++Clicks; }
    int Clicks = 0;
};

struct DragCounter : Component, DragHandler {
    void OnDrag(const PointerEvent& event) override { ++Drags; }
    int Drags = 0;
};

// The scene text below names these three types, so they have to be registered. The counters are
// added from code and need no name.
REGISTER_TYPE(Wand);
REGISTER_TYPE(WandModule);
REGISTER_TYPE(WandCursor);

class ControllerRays : public WorldTest {
protected:
    // Eye and hand sit at the origin and look along +Z at the sheet two metres away. The wall
    // between them starts switched off.
    SceneObject& _scene = Spawn(R"(
WandModule: {Controllers: [Hand]}
Children:
  Eye: {Tag: MainCamera, Camera: {}}
  Hand: {Wand: {}}
  Cursor: {WandCursor: {Module: .., Dot: Dot, Line: .}, LineRenderer: {}, Children: {Dot: {}}}
  Wall: {Active: false, Position: [0, 0, 1], BoxCollider: {Size: 0.2}}
  Sheet:
    Position: [0, 0, 2]
    Canvas: {}
    RectTransform: {Size: 2}
    VRGraphicRaycaster: {BlockingMask: [Default]}
    Image: {}
    Children: {Knob: {RectTransform: {Size: 1}, Image: {}}}
)");
    // Declared after _scene, because it is looked up in it.
    Wand& _wand = *_scene.GetInChildren<Wand>();
};

TEST_F(ControllerRays, ADragKeepsItsClick) {
    const auto& clicks = _scene.Find("Knob")->Add<ClickCounter>();
    const auto& drags = _scene.Find("Sheet")->Add<DragCounter>();
    _wand.Pressed = true;
    Step();
    _wand.Pressed = false;
    // Turning by 8 degrees moves the ray by 2 * tan(8°), about 0.28, across the sheet. That is
    // enough to drag, but still within the knob's half width of 0.5, so press and release share
    // their target.
    _wand.Object().SetRotation(Euler(0, 8, 0));
    Step();
    _wand.Released = true;
    Step();
    EXPECT_GT(drags.Drags, 0);
    EXPECT_EQ(clicks.Clicks, 1);
}

TEST_F(ControllerRays, TheCursorRestsOnWhatItsOwnRayCanReach) {
    const SceneObject& dot = *_scene.Find("Dot");
    Step();
    EXPECT_TRUE(IsNear(dot.Position(), {0, 0, 2}));
    EXPECT_FALSE(EventSystem::Raycast(Ray()).Object);

    _scene.Find("Wall")->SetActive(true);
    Step();
    // The wall hides the sheet from the ray. The dot then goes to the far end at 100 instead of
    // resting on the wall, which is no interface.
    EXPECT_TRUE(IsNear(dot.Position(), {0, 0, 100}));

    _wand.Teleporting = true;
    Step();
    EXPECT_FALSE(dot.IsActive());
}

}  // namespace
}  // namespace Quorvil
