#pragma once

#include <string_view>

#include "engine/assets/data_node.h"

namespace Engine {

/// Turns what is written about an object or asset into its whole description, by working off `Format`, `Extends`,
/// `With` and `Parameters` in it and in its children.
class Descriptions {
public:
    static DataNode OfFile(std::string_view path);
    static DataNode Expand(DataNode written);
};

}  // namespace Engine
