#pragma once

#include <cstdint>
#include <iterator>
#include <string>

#include "engine/base/maths.h"

namespace Engine {

/// A repeatable stream of random numbers, the same on every platform. What is only seen (particles, scenery) keeps a
/// stream of its own, so that drawing never changes how a game plays out.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint32_t Next();
    /// In [0, 1).
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// In [min, max); `min` when that is empty.
    int Range(int min, int max);
    Vec3 OnUnitSphere();

private:
    std::uint64_t _state;
};

/// The one stream that the game's rules draw from. The world seeds it.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static float Value();
    static float Range(float min, float max);
    static int Range(int min, int max);
    static Vec3 OnUnitSphere();
    /// 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
    static std::string Guid();

    /// One element of a list that is not empty.
    static decltype(auto) Pick(auto& list) { return list.at(Range(0, static_cast<int>(std::size(list)))); }
};

}  // namespace Engine
