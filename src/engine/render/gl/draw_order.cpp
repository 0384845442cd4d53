/*
 * Orders a pass's entries so that those with equal keys end up side by side, where they can be
 * joined. Solid entries need one sort; blended ones need a second, after each has learnt the range
 * of its group's farthest entry.
 */
#include "engine/render/gl/draw_order.h"

#include <tuple>

namespace Engine {
namespace {

template <class Rank>
void SortBy(std::vector<PassEntry>& entries, Rank rank) {
    std::sort(entries.begin(), entries.end(),
              [&](const PassEntry& a, const PassEntry& b) { return rank(a) < rank(b); });
}

}  // namespace

void SortSolid(std::vector<PassEntry>& entries) {
    SortBy(entries, [](const PassEntry& e) { return std::tuple(e.Order, e.Key, e.Range, e.Item); });
}

void SortBlended(std::vector<PassEntry>& entries) {
    // Entries that keep their order leave out the key, so they sort purely by range.
    const auto group = [](const PassEntry& e) { return std::tuple(e.Order, e.KeepsOrder, e.KeepsOrder ? 0 : e.Key); };
    SortBy(entries, [&](const PassEntry& e) { return std::tuple(group(e), -e.Range, e.Item); });

    // Groups at the same range go by their first item, since keys differ from run to run.
    const PassEntry* leader = nullptr;
    for (PassEntry& entry : entries) {
        // The first sort puts a group's farthest entry first, so it leads. With A at 10 and 2
        // metres and B at 5, the result is A10, A2, B5; if all keep their order, it is A10, B5,
        // A2.
        if (!leader || entry.KeepsOrder || group(*leader) != group(entry)) leader = &entry;
        entry.GroupRange = leader->Range;
        entry.GroupLeader = leader->Item;
    }
    SortBy(entries, [](const PassEntry& e) {
        return std::tuple(e.Order, e.KeepsOrder, -e.GroupRange, e.GroupLeader, -e.Range, e.Item);
    });
}

}  // namespace Engine
