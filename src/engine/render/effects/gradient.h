#pragma once

#include <vector>

#include "engine/base/color.h"

namespace Engine {

class DataNode;

/// Colours evenly spaced from 0 to 1. In data: a list of them, or just one.
class Gradient {
public:
    void Read(const DataNode& node);
    Color Evaluate(float time) const;

private:
    std::vector<Color> _stops;  ///< None means white.
};

}  // namespace Engine
