/*
 * Counts how often instrumented code passes from one place to the next, in memory shared with
 * forked children, so that the parent can judge a child's run. BeginRun clears the counts, and
 * EndRun folds them into what earlier runs have shown. The hook does nothing while no Coverage
 * exists.
 */
#include "attacks/fuzz/coverage.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Quorvil::Attacks {
namespace {

constexpr std::size_t Slots = 1 << 17;

// The compiler's hook takes no context.
std::uint8_t* Counts = nullptr;
std::uintptr_t PreviousPlace = 0;

}  // namespace

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::no_sanitize("address", "undefined")]] void __sanitizer_cov_trace_pc() {
    if (!Counts) return;
    const auto place = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    // The shift at the end of the hook keeps direction: from 12 to 8 gives 8 ^ 6 = 14, from 8 to
    // 12 gives 12 ^ 4 = 8.
    std::uint8_t& count = Counts[(place ^ PreviousPlace) % Slots];
    // Stops at 255, since wrapping to 0 would make a busy branch look untaken.
    count += count < UINT8_MAX;
    PreviousPlace = place >> 1;
}

Coverage::Coverage() : _seen(Slots) {
    void* shared = mmap(nullptr, Slots, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("cannot share memory");
    Counts = static_cast<std::uint8_t*>(shared);
}

Coverage::~Coverage() {
    munmap(Counts, Slots);
    Counts = nullptr;
}

void Coverage::BeginRun() {
    std::fill_n(Counts, Slots, 0);
    PreviousPlace = 0;
}

bool Coverage::EndRun() {
    bool isNew = false;
    for (std::size_t slot = 0; slot < Slots; ++slot) {
        // Counts 4 to 7 all become 4, so a loop is news at 8 turns but not at 5 after 4.
        const std::uint8_t magnitude = std::bit_floor(Counts[slot]);
        isNew |= (magnitude & ~_seen[slot]) != 0;
        _seen[slot] |= magnitude;
    }
    return isNew;
}

int Coverage::Branches() const {
    return static_cast<int>(Slots - std::ranges::count(_seen, 0));
}

}  // namespace Quorvil::Attacks
