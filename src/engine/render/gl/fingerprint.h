#pragma once

#include <cstdint>
#include <cstring>

namespace Engine {

/// Boils values down to 64 bits, to tell cheaply whether two sets of them are the same.
class Fingerprint {
public:
    /// For plain values without padding.
    template <class T>
    Fingerprint& Add(const T& value) {
        // NOLINTBEGIN(bugprone-sizeof-expression): a pointer stands for its address.
        static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
        std::uint32_t words[sizeof(T) / sizeof(std::uint32_t)];
        std::memcpy(words, &value, sizeof(T));
        // NOLINTEND(bugprone-sizeof-expression)
        for (std::uint32_t word : words) {
            _bits = (_bits ^ word) * Multiplier;
            _bits ^= _bits >> 32;
        }
        return *this;
    }

    std::uint64_t Bits() const { return _bits; }

private:
    static constexpr std::uint64_t Multiplier = 0x9e3779b97f4a7c15;
    std::uint64_t _bits = 1;
};

}  // namespace Engine
