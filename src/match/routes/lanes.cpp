#include "match/routes/lanes.h"

namespace Quorvil::Lanes {
namespace {

/// Metres by which a way must be shorter than the first to be taken in its place.
constexpr float Worthwhile = 0.1f;

}  // namespace

std::size_t ChooseGoal(std::span<const std::optional<float>> lengths) {
    std::size_t chosen = 0;
    std::optional<float> firstLength;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (!lengths[i]) continue;
        const float length = *lengths[i];
        if (!firstLength) {
            chosen = i;
            firstLength = length;
        } else if (length != 0 && length - *firstLength < -Worthwhile) {
            chosen = i;
        }
    }
    return chosen;
}

}  // namespace Quorvil::Lanes
