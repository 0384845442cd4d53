/*
 * Reads a pair of ends from data, rejects a pair in falling order, and draws numbers between them
 * from the caller's stream.
 */
#include "engine/render/effects/random_range.h"

#include "engine/assets/fields.h"
#include "engine/base/random.h"

namespace Engine {

void RandomRange::Read(const DataNode& node) {
    const auto ends = ReadValue<Vec2>(node);
    if (ends.x > ends.y) node.Fail("the smaller number comes first");
    Min = ends.x;
    Max = ends.y;
}

float RandomRange::Pick(RandomStream& random) const {
    return random.Range(Min, Max);
}

}  // namespace Engine
