/*
 * Checks small interface and scenery behaviours one at a time: turning props, generated clouds,
 * the notification manager and the help card for flat screens. The first three build what they
 * need in a bare world, and the last loads an arena, since its card belongs to the level.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/texture.h"
#include "support/fake_headset.h"
#include "support/level_test.h"
#include "ui/behaviours/clouds_generator.h"
#include "ui/behaviours/non_vr_controls_help.h"
#include "ui/behaviours/notification_manager.h"

namespace Quorvil {
namespace {

using Behaviours = GameTest;

TEST_F(Behaviours, PropsTurnAsTheirModesSay) {
    // The Once curve holds its value at one second, 80, and does not run on to 100. Loop is at
    // 0.25 of its second pass, 20, and PingPong is on the way back at 0.75, 60. The additive curve
    // adds 1 and SpinObject 2 in each of 125 frames, while AutoRotate turns 40 * 1.25 = 50.
    const struct {
        const char* Component;
        float Yaw;  ///< After a second and a quarter.
    } cases[] = {
        {"CurveRotationAnimation: {YCurve: [[0, 0], [2, 160]], LoopMode: Once}", 80},
        {"CurveRotationAnimation: {YCurve: [[0, 0], [1, 80]], LoopMode: Loop}", 20},
        {"CurveRotationAnimation: {YCurve: [[0, 0], [1, 80]], LoopMode: PingPong}", 60},
        {"CurveRotationAnimation: {YCurve: [[0, 1]], LoopMode: Loop, Additive: true}", 125},
        {"SpinObject: {Speed: 2}", 250},
        {"AutoRotate: {Speed: 40, RotateOnX: false, RotateOnZ: false}", 50},
    };
    for (const auto& [component, yaw] : cases) {
        const SceneObject& prop = Spawn(fmt::format("Rotation: [0, 10, 0]\n{}", component));
        // The number of frames matters as well as the 1.25 seconds, because two of the cases turn
        // by a fixed amount per frame.
        Step(125, 0.01f);
        EXPECT_NEAR(prop.EulerAngles().y, 10 + yaw, 1) << component;
    }
}

TEST_F(Behaviours, CloudsGatherOnlyWhereTheMapIsGreen) {
    Bitmap pixels = Bitmap::Blank(2, 1);
    pixels.SetPixel(0, 0, {0, 1, 1, 1});
    Texture map(pixels);
    auto& generator = Scenes::Create("Sky").Add<CloudsGenerator>();
    generator.HeightMap = &map;
    generator.Prefabs = {&Scenes::Create("Cloud")};
    Step();
    // Without a cloud the loop below would pass having checked nothing.
    ASSERT_FALSE(generator.Object().Children().empty());
    for (const SceneObject* cloud : generator.Object().Children()) EXPECT_LT(cloud->Position().x, 50);
}

TEST_F(Behaviours, NotificationsReachTheNewestFirstAndChangesWaitForTheEndOfAPost) {
    NotificationManager& manager = NotificationManager::Instance();
    std::string heard;
    NotificationDelegate first, second, late;
    auto gone = std::make_unique<NotificationDelegate>();
    first.Call = [&](const auto&) { heard += '1'; };
    late.Call = [&](const auto&) { heard += 'L'; };
    second.Call = [&](const auto&) {
        heard += '2';
        manager.RemoveListener(&first);
        manager.AddListener(&late, "Ping");
    };
    for (NotificationDelegate* each : {&first, &first, gone.get(), &second}) manager.AddListener(each, "Ping");
    // Destroyed while still registered, so the first post meets a listener that is gone. The log
    // shows it once for two posts: it is dropped after the first.
    gone.reset();
    manager.PostNotification("Ping");
    manager.PostNotification("Ping");
    // The first post gives 2 and then 1, as the removal of first waits until the post is over, and
    // adding it twice counts once. The second post gives L, the newest, and then 2.
    EXPECT_EQ(heard, "21L2");
    EXPECT_EQ(CountLogged("Listener is missing! Ping"), 1);
}

using ControlsHelp = LevelTest;

TEST_F(ControlsHelp, ShowsForAWhileOnAFlatScreenAndNeverInAHeadset) {
    LoadArena({});
    Step(3);
    const SceneObject& help = Scenes::Find<NonVRControlsHelp>()->Object();
    EXPECT_EQ(help.Require<CanvasGroup>().Alpha, 1);
    EXPECT_FALSE(help.Require<CanvasGroup>().BlocksRaycasts);
    const auto corners = help.Find("Card")->Require<RectTransform>().WorldCorners();
    const Vec3 eye = help.Parent()->Position();
    // The card is measured by the angle it fills at the eye, which may be 15 to 35 degrees between
    // these two corners.
    EXPECT_NEAR(Angle(corners[0] - eye, corners[2] - eye), 25, 10);
    EXPECT_TRUE(StepUntil([&] { return !help.Find("Card")->IsActive(); }));

    Restart();
    FakeHeadset::Attach();
    LoadArena({});
    Step(3);
    EXPECT_EQ(Scenes::Find<NonVRControlsHelp>(), nullptr);
}

}  // namespace
}  // namespace Quorvil
