#pragma once

namespace Engine {

class DataNode;
class RandomStream;

/// A number that is drawn anew for each particle. In data: one number, or `[min, max]`.
struct RandomRange {
    void Read(const DataNode& node);
    float Pick(RandomStream& random) const;

    float Min = 0;
    float Max = 0;
};

}  // namespace Engine
