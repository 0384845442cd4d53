#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/render/models/primitives.h"

namespace Engine {

class DataNode;
class Fields;

enum class PartAxis { X, Y, Z };

/// The fields of a model's part that refine its shape.
struct ShapeOptions {
    void Describe(Fields& fields);

    Primitives::Styling Style;
    std::optional<int> Sides;
    float Arc = Primitives::FullCircle;
    float Depth = 0;   ///< Of an extruded outline.
    float Radius = 0;  ///< Of a tube.
    int Seed = 0;
    PartAxis Axis = PartAxis::Y;
};

/// A shape whose measures have been checked, and that is made only when needed.
struct PartShape {
    static bool IsKind(std::string_view key);
    /// `measures` is the value under a key such as "Box". Throws `DataError`.
    static PartShape Read(const DataNode& measures, const ShapeOptions& options);

    std::function<Surface()> Make;
    Mat4 Orientation{1};  ///< Lays the made shape along its axis.
};

}  // namespace Engine
