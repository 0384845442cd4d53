#pragma once

#include <span>

#include "engine/base/maths.h"

namespace Engine {

/// How far along a line of points something has come. It never goes back.
class PathCursor {
public:
    PathCursor() = default;
    /// The points, at least one, must outlive the cursor.
    PathCursor(std::span<const Vec3> points, float length) : _points(points), _beyondStart(length) {}

    /// Moves on to where the line passes `position`.
    void Advance(Vec3 position);
    Vec3 Here() const { return Ahead(0); }
    /// The point that much further along, or the end.
    Vec3 Ahead(float distance) const;
    Vec3 End() const { return _points.back(); }
    float Remaining() const { return _beyondStart - _along; }

private:
    std::span<const Vec3> _points;
    size_t _piece = 0;
    float _along = 0;        ///< Metres from the start of the piece.
    float _beyondStart = 0;  ///< Metres from the start of the piece to the end of the line.
};

}  // namespace Engine
