/*
 * Draws the stock effect prefabs and three kinds of mark on the ground, and judges them by pixels
 * and by the draw call counter. Each Look draws a whole new frame, so a counter is read right
 * after the Look it belongs to.
 */
#include "engine/assets/assets.h"
#include "window/drawing_test.h"

namespace Engine {
namespace {

using DrawnEffects = DrawingTest;

TEST_F(DrawnEffects, AllStockEffectsTogetherAreOneDrawCall) {
    AddCamera();
    const Color empty = Look();
    const int callsBefore = Device.Counters().DrawCalls;
    for (const std::string& path : Assets::List("Prefabs/Effects")) {
        if (path.ends_with("DissolveController")) continue;  // A service of the game's, with nothing to show.
        Instantiate(Assets::Load<SceneObject>(path), {0, 0, 2}, NoRotation);
    }
    Step(3);
    EXPECT_FALSE(Shows(Look(), empty));
    EXPECT_EQ(Device.Counters().DrawCalls, callsBefore + 1);
}

TEST_F(DrawnEffects, MarksShowOnTheGroundThatTheyLieIn) {
    AddCamera().Object().SetPose({0, 1, 0}, Euler(90, 0, 0));
    Spawn("MeshRenderer: {Static: true, Mesh: {Parts: [{Quad: 9, Color: '#000000'}]}}");
    const char* cases[] = {
        "SpriteRenderer: {Facing: Flat, Tint: '#ff0000'}",
        "LineRenderer: {Points: [[-1, 0, 0], [1, 0, 0]], StartWidth: 1, EndWidth: 1, Material: Materials/Effects/Beam}",
        "Projector: {Material: {Extends: Materials/Effects/Projector, Textures: {_ShadowTex: Art/Effects/Glow}}}",
    };
    for (const char* description : cases) {
        // The ground must be black again before each mark, or red left over from the last one
        // would let the next pass.
        EXPECT_LT(Look().r, 0.1f);
        SceneObject& object = Spawn(description);
        EXPECT_GT(Look().r, 0.9f) << description;
        object.SetActive(false);
    }
}

}  // namespace
}  // namespace Engine
