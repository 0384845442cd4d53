/*
 * Runs tweens for values, colours and transforms and checks how they end. A tween is started with
 * an owner, advanced by stepping the world, and calls its completion only if it reaches its end.
 * The fixture's value and completion count are shared by the tweens that Rise starts, so a count
 * of 0 shows that none of them finished.
 */
#include "engine/motion/tweens.h"

#include "support/world_test.h"

namespace Engine {
namespace {

class TweensTest : public WorldTest {
protected:
    Tween Rise(const Tracked& owner, float seconds) {
        return Tweens::To(&owner, 0.0f, 16.0f, seconds, [this](float value) { _value = value; }).OnComplete([this] {
            ++_completions;
        });
    }

    Tracked _owner;
    float _value = -1;
    int _completions = 0;
};

TEST_F(TweensTest, EasesToItsEndAndCompletesOnce) {
    // A quarter of the way to 16: without a choice of easing it is 16 * 0.25⁴ = 0.0625, QuadInOut
    // gives 16 * 2 * 0.25² = 2, and QuadOut gives 16 * (1 - 0.75²) = 7.
    const struct {
        std::optional<Easing> easing;
        float afterAQuarter;
    } cases[] = {{{}, 0.0625f}, {Easing::Linear, 4}, {Easing::QuadInOut, 2}, {Easing::QuadOut, 7}};
    for (const auto& c : cases) {
        _completions = 0;
        const Tween tween = Rise(_owner, 1);
        if (c.easing) tween.Ease(*c.easing);
        StepSeconds(0.25f);
        EXPECT_NEAR(_value, c.afterAQuarter, 1e-3f);
        StepSeconds(0.75f);
        EXPECT_EQ(_value, 16);
        Step(2);
        EXPECT_EQ(_completions, 1);
    }
}

TEST_F(TweensTest, PingPongEndsWhereItBegan) {
    Color color;
    const Tween blink = Tweens::To(&_owner, Colors::White, Colors::Red, 0.5f, [&](Color c) { color = c; }).PingPong(2);
    // Two rounds there and back are four legs of half a second. After three of them the colour is
    // red, and after the fourth it is white again.
    StepSeconds(1.5f);
    EXPECT_NEAR(color.g, 0, 1e-3f);
    StepSeconds(0.5f);
    EXPECT_EQ(color, Colors::White);
    EXPECT_FALSE(blink.IsRunning());
}

TEST_F(TweensTest, OnlyRealTimeTweensRunInAPause) {
    Time::SetScale(0);
    const Tween scaled = Rise(_owner, 1);
    const Tween real = Rise(_owner, 1).RealTime();
    StepSeconds(2);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(real.IsRunning());
}

TEST_F(TweensTest, EndsUnfinishedWithItsOwnerItsObjectOrAStop) {
    SceneObject& doomed = Scenes::Create("Doomed");
    Rise(doomed, 1);
    // The owner lives on here, but the moved object doesn't, and that ends the tween as well.
    Tweens::Position(&_owner, doomed, Vectors::Up, 1).OnComplete([this] { ++_completions; });
    Rise(_owner, 1).Stop();
    doomed.Destroy();
    StepSeconds(2);

    Rise(_owner, 1);
    Tweens::StopAll();
    StepSeconds(2);
    EXPECT_EQ(_completions, 0);
}

TEST_F(TweensTest, ACompletionCanStartTheNextAndOldHandlesStayDead) {
    SceneObject& barrel = Scenes::Create("Barrel");
    // A tween of no length finishes in the next step, and its completion starts the turn while
    // tweens are being updated.
    const Tween recoil = Tweens::LocalPosition(&_owner, barrel, {0, 0, -1}, 0).OnComplete([&] {
        Tweens::LocalRotation(&_owner, barrel, Euler(0, 90, 0), 0.5f);
    });
    Step();
    Rise(_owner, 0.5f);
    // The finished handle must do nothing, even if a newer tween has taken its place.
    recoil.Stop();
    StepSeconds(0.5f);
    EXPECT_TRUE(IsNear(barrel.TransformPoint(Vectors::Forward), {1, 0, -1}));
    EXPECT_EQ(_completions, 1);
}

TEST_F(TweensTest, AFailingSetterEndsOnlyItsOwnTween) {
    const Tween failing = Tweens::To(&_owner, 0.0f, 1.0f, 1, [](float value) {
        // The setter works at the start value and fails on the first real progress. That one
        // failure ends the tween, so it isn't logged again.
        if (value > 0) throw std::runtime_error("broken setter");
    });
    Rise(_owner, 1);
    StepSeconds(1);
    EXPECT_EQ(CountLogged("broken setter"), 1);
    EXPECT_TRUE(TakeError("broken setter"));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(_completions, 1);
}

}  // namespace
}  // namespace Engine
