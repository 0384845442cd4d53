/*
 * Gives each whole-numbered corner a random value fixed by its position and the seed.
 */
#include "match/maps/value_noise.h"

#include "engine/base/random.h"

namespace Quorvil {

float ValueNoise(Vec2 place, std::uint32_t seed) {
    return BlendCorners(place, [seed](glm::ivec2 corner) {
        // Sixteen bits each: -1 becomes 65535 instead of spilling into the seed's upper half.
        const std::uint64_t x = static_cast<std::uint16_t>(corner.x);
        const std::uint64_t y = static_cast<std::uint16_t>(corner.y);
        return RandomStream(std::uint64_t{seed} << 32 | x << 16 | y).Value();
    });
}

}  // namespace Quorvil
