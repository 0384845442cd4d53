/*
 * Steps a 64-bit state by a fixed amount and scrambles it, so equal seeds give equal sequences.
 * Floats, whole numbers and directions are derived from that one step. The static functions share
 * a single stream, so each draw there shifts the results of later ones.
 */
#include "engine/base/random.h"

#include <fmt/format.h>

namespace Engine {
namespace {

RandomStream shared;

}  // namespace

// SplitMix64.
std::uint32_t RandomStream::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

float RandomStream::Value() {
    // Twenty-four bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding cannot
    // reach 1.
    return static_cast<float>(Next() >> 8) * 0x1p-24f;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // With a count of 10, a draw of 0x80000000 gives 5. Both factors are below 2^32, so the
    // product fits.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * count >> 32));
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float bearing = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(bearing), height, radius * std::sin(bearing)};
}

void Random::Seed(std::uint64_t seed) {
    shared = RandomStream(seed);
}

float Random::Value() {
    return shared.Value();
}

float Random::Range(float min, float max) {
    return shared.Range(min, max);
}

int Random::Range(int min, int max) {
    return shared.Range(min, max);
}

Vec3 Random::OnUnitSphere() {
    return shared.OnUnitSphere();
}

std::string Random::Guid() {
    const std::uint32_t words[] = {shared.Next(), shared.Next(), shared.Next(), shared.Next()};
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xffff,
                       words[2] >> 16, words[2] & 0xffff, words[3]);
}

}  // namespace Engine
