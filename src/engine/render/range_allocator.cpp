/*
 * Hands out ranges of numbers from the first gap that is big enough, or else from the end. `Free`
 * joins a range with the gaps on both sides, so that no two gaps touch, and pulls `_end` back
 * instead of leaving a gap there.
 */
#include "engine/render/range_allocator.h"

#include <utility>

namespace Engine {

std::uint32_t RangeAllocator::Allocate(std::uint32_t count) {
    const auto gap = std::ranges::find_if(_gaps, [&](const auto& each) { return each.second >= count; });
    if (gap == _gaps.end()) return std::exchange(_end, _end + count);

    const auto [first, size] = *gap;
    _gaps.erase(gap);
    if (size > count) _gaps[first + count] = size - count;
    return first;
}

void RangeAllocator::Free(std::uint32_t first, std::uint32_t count) {
    if (count == 0) return;
    if (const auto after = _gaps.find(first + count); after != _gaps.end()) {
        count += after->second;
        _gaps.erase(after);
    }
    if (auto before = _gaps.lower_bound(first); before != _gaps.begin()) {
        --before;
        if (before->first + before->second == first) {
            first = before->first;
            count += before->second;
            _gaps.erase(before);
        }
    }
    // With a gap of 3 at 2 and `_end` at 10, freeing 5 at 5 leaves no gap and `_end` at 2.
    if (first + count == _end) {
        _end = first;
    } else {
        _gaps[first] = count;
    }
}

}  // namespace Engine
