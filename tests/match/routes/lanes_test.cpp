/*
 * Checks, on plain lists of way lengths, which goal Lanes::ChooseGoal picks, without loading a
 * level.
 */
#include "match/routes/lanes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace Quorvil {
namespace {

TEST(Lanes, TheGoalIsTheLastWayWellShorterThanTheFirstWholeOne) {
    constexpr std::nullopt_t cut = std::nullopt;
    // Later ways are measured against the first whole one, not against the best so far: with 10, 5
    // and 8 both later ways beat 10, and 8 wins by coming last. The cases put the least worthwhile
    // gain between 0.05 and 0.2 m.
    const struct {
        std::vector<std::optional<float>> lengths;  ///< Metres, in goal order; nothing for a way that is not whole.
        std::size_t goal;
        const char* why;
    } cases[] = {
        {{10, 5, 8}, 2, "the last way well shorter than the first, not the shortest"},
        {{10, 9.95f}, 0, "0.05 m is not worth a change of goal"},
        {{10, 9.8f}, 1, "0.2 m is"},
        {{10, cut, 5}, 2, "a way that is not whole is passed over"},
        {{cut, 10, 9.95f}, 1, "the first whole way is the one to beat"},
        {{cut, 10, 5}, 2, "and it can be beaten"},
        {{cut, 10, 12}, 1, "a longer way is not taken, though it is the last whole one"},
        {{cut, cut, cut}, 0, "with no whole way, the first goal"},
        {{10, 0}, 0, "a later way of length 0 is never taken"},
        {{0, 5}, 0, "a first whole way of length 0 still stands"},
    };
    for (const auto& c : cases) EXPECT_EQ(Lanes::ChooseGoal(c.lengths), c.goal) << c.why;
}

}  // namespace
}  // namespace Quorvil
