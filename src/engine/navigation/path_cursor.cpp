/*
 * Tracks progress along a line of points by projecting a position onto one piece at a time.
 */
#include "engine/navigation/path_cursor.h"

namespace Engine {

void PathCursor::Advance(Vec3 position) {
    while (_piece + 1 < _points.size()) {
        const Vec3 piece = _points[_piece + 1] - _points[_piece];
        const float length = Length(piece);
        const float along = length > 0 ? glm::dot(position - _points[_piece], piece) / length : 0;
        if (along < length) {
            // A position that falls back along the piece does not undo progress.
            _along = std::max(_along, along);
            return;
        }
        ++_piece;
        _along = 0;
        _beyondStart -= length;
    }
}

Vec3 PathCursor::Ahead(float distance) const {
    // With 0.5 done of a 1 m piece, 0.8 ahead becomes 1.3, which is 0.3 into the next.
    distance += _along;
    for (size_t i = _piece; i + 1 < _points.size(); ++i) {
        const float length = Distance(_points[i], _points[i + 1]);
        if (distance < length) return glm::mix(_points[i], _points[i + 1], distance / length);
        distance -= length;
    }
    return End();
}

}  // namespace Engine
