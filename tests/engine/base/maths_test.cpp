/*
 * Checks rotations, rounding, keyed curves and UTF-8 handling against values worked out by hand;
 * the tests share no state.
 */
#include "engine/base/curve.h"
#include "engine/base/utf8.h"
#include "support/world_test.h"

namespace Engine {
namespace {

TEST(Maths, EulerAnglesFollowTheAxes) {
    EXPECT_TRUE(IsNear(Euler(0, 90, 0) * Vectors::Forward, Vectors::Right));
    EXPECT_TRUE(IsNear(Euler(90, 0, 0) * Vectors::Forward, -Vectors::Up));
    EXPECT_TRUE(IsNear(Euler(90, 90, 90) * Vectors::Right, Vectors::Right));  // Roll, then pitch, then yaw.
    // Angles come back in the range from 0 to 360, so -30 returns as 330 and -100 as 260.
    EXPECT_TRUE(IsNear(ToEulerAngles(Euler(-30, -100, 20)), {330, 260, 20}, 0.01f));
    // At a pitch of 90, yaw and roll turn about the same axis; the turn is given to yaw and roll
    // stays 0.
    EXPECT_TRUE(IsNear(ToEulerAngles(Euler(90, 40, 0)), {90, 40, 0}, 0.05f));
    EXPECT_TRUE(IsNear(ToEulerAngles(LookRotation({1, 1, 0})), {315, 90, 0}, 0.01f));
}

TEST(Maths, TurnsStaySoundWithoutADirection) {
    EXPECT_EQ(LookRotation(Vectors::Zero), NoRotation);
    EXPECT_TRUE(IsNear(LookRotation(Vectors::Up) * Vectors::Forward, Vectors::Up));
    EXPECT_TRUE(IsNear(FromToRotation(Vectors::Up, -Vectors::Up) * Vectors::Up, -Vectors::Up));
    // From 350 to 60 the short way is 70 degrees through zero, so a step of 30 ends at 20.
    EXPECT_NEAR(ToEulerAngles(RotateTowards(Euler(0, 350, 0), Euler(0, 60, 0), 30)).y, 20, 0.01f);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(359, 1, 5), 1);
}

TEST(Maths, WholeNumbersRoundToEvenAndSaturate) {
    EXPECT_EQ(RoundToInt(12.5f), 12);
    EXPECT_EQ(RoundToInt(13.5f), 14);
    EXPECT_EQ(TruncateToInt(-1.9f), -1);
    EXPECT_EQ(CeilToInt(1e20f), std::numeric_limits<int>::max());
}

TEST(Curve, BlendsBetweenKeysAndHoldsOutsideThem) {
    const Curve line = Curve::Linear({{0, 1}, {10, 3}});
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 1);
    EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 1.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(99), 3);
    // The smooth blend is 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::Smooth({{0, 0}, {1, 1}}).Evaluate(0.25f), 0.15625f);
}

TEST(Utf8, CountsCharactersNotBytes) {
    const std::string text = "aЖ塔😀";
    EXPECT_EQ(Utf8::Length(text), 4);
    EXPECT_EQ(Utf8::Prefix(text, 3), "aЖ塔");
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    // The two bytes begin a three-byte character that is never completed; they become one
    // replacement mark, and the x after them survives.
    EXPECT_EQ(Utf8::Decode("\xe5\xa1x"), U"\ufffdx");
}

}  // namespace
}  // namespace Engine
