#pragma once

#include <cstdint>

namespace Quorvil::Bench {

/// Processor time, which other work on the machine disturbs far less than the wall clock.
double ThreadSeconds();
/// With all the threads of a software renderer.
double ProcessSeconds();
double WallSeconds();

/// How often this thread has called `operator new`.
std::uint64_t Allocations();
double ResidentMegabytes();

constexpr double Milliseconds(double seconds) {
    return seconds * 1000;
}

}  // namespace Quorvil::Bench
