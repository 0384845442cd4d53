/*
 * Reads the system's clocks and memory figures, and replaces the global `operator new` and
 * `operator delete` to count allocations. The count is per thread, so it needs no lock and leaves
 * out the work of other threads.
 */
#include "meters.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>

namespace Quorvil::Bench {
namespace {

thread_local std::uint64_t AllocationCount = 0;

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

double ThreadSeconds() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessSeconds() {
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}

double WallSeconds() {
    return Read(CLOCK_MONOTONIC);
}

std::uint64_t Allocations() {
    return AllocationCount;
}

double ResidentMegabytes() {
    constexpr double BytesPerMegabyte = 1 << 20;

    double mappedPages = 0;
    double residentPages = 0;
    // The first two figures are the mapped and the resident size in pages. If they cannot be read,
    // the result is 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    // With pages of 4096 bytes, 25600 of them make 100.
    return residentPages * getpagesize() / BytesPerMegabyte;
}

}  // namespace Quorvil::Bench

// The address sanitizer has its own operators, and would take a mixture for a fault.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++Quorvil::Bench::AllocationCount;
    // `malloc` may give null for a size of zero, which would pass for a lack of memory.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

// Must stay paired with `malloc` above. The array forms end up in these operators by default.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
