#pragma once

#include <cstdint>
#include <map>

namespace Engine {

/// Hands out runs of a buffer that can grow, taking the first gap that fits.
class RangeAllocator {
public:
    std::uint32_t Allocate(std::uint32_t count);
    void Free(std::uint32_t first, std::uint32_t count);
    /// One past the last element in use.
    std::uint32_t End() const { return _end; }

private:
    std::map<std::uint32_t, std::uint32_t> _gaps;  ///< First element to count. No two touch, and none touches the end.
    std::uint32_t _end = 0;
};

}  // namespace Engine
