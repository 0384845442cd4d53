/*
 * Finds the value of a pose at a moment between its keys. `Validate` and then `SpreadOver` see to
 * it that the filled lists are equally long and the times ascend, which `Locate` needs, as it
 * answers with indices and a share that serve every list alike. `Sample` then blends one list at
 * that place, by easing or along a spline.
 */
#include "engine/motion/keyframes.h"

#include "engine/assets/fields.h"

namespace Engine {
namespace {

/// The Catmull-Rom curve between `from` and `to`.
Vec3 Spline(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    // The slope at a key is half the step between its neighbours.
    const Vec3 leaving = (to - before) / 2.0f;
    const Vec3 arriving = (after - from) / 2.0f;
    const Vec3 way = to - from;
    return from + t * (leaving + t * (3.0f * way - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * way)));
}

}  // namespace

void Keyframes::Describe(Fields& fields) {
    fields.Optional("Times", Times);
    fields.Optional("Position", Position);
    fields.Optional("Rotation", Rotation);
    fields.Optional("Scale", Scale);
    fields.Optional("Active", Active);
    fields.Optional("Ease", _easing);
    fields.Optional("Spline", _spline);
}

void Keyframes::Validate() const {
    for (const std::size_t size : {Times.size(), Position.size(), Rotation.size(), Scale.size(), Active.size()}) {
        if (size != 0 && size != Count()) throw std::runtime_error("the lists of a track must be equally long");
    }
    if (!std::ranges::is_sorted(Times)) throw std::runtime_error("the Times of a track must ascend");
}

std::size_t Keyframes::Count() const {
    return std::max({Times.size(), Position.size(), Rotation.size(), Scale.size(), Active.size()});
}

void Keyframes::SpreadOver(float length, bool loop) {
    if (!Times.empty()) return;
    const std::size_t count = Count();
    // A loop needs one more gap, back to the first key: four keys over 2 seconds lie at 0, 0.5, 1
    // and 1.5, but reach 2 without a loop. A lone key counts one gap, to avoid dividing by zero.
    const auto gaps = static_cast<float>(loop || count < 2 ? count : count - 1);
    for (std::size_t i = 0; i < count; ++i) Times.push_back(length * (static_cast<float>(i) / gaps));
}

Keyframes::Place Keyframes::Locate(float seconds, std::optional<float> loopLength) const {
    if (Times.empty()) return {};
    const std::size_t last = Times.size() - 1;
    const auto previous = [&](std::size_t key) { return key > 0 ? key - 1 : (loopLength ? last : 0); };
    const auto next = [&](std::size_t key) { return key < last ? key + 1 : (loopLength ? 0 : last); };

    if (seconds < Times.front()) {
        if (!loopLength) return {};
        // The moment belongs to the stretch that wraps round: with keys at 0.5 and 1 and a loop of
        // 2, 0.25 becomes 2.25, between 1 and 2.5.
        seconds += *loopLength;
    }
    std::size_t from = 0;
    while (from < last && Times[from + 1] <= seconds) ++from;
    const std::size_t to = next(from);
    const float end = from == last && loopLength ? Times.front() + *loopLength : Times[to];
    return {previous(from), from, to, next(to), InverseLerp(Times[from], end, seconds)};
}

Vec3 Keyframes::Sample(const std::vector<Vec3>& values, const Place& place) const {
    if (!_spline) return Lerp(values[place.From], values[place.To], Ease(_easing, place.Share));
    return Spline(values[place.Before], values[place.From], values[place.To], values[place.After], place.Share);
}

}  // namespace Engine
