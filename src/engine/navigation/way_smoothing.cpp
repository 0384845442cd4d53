#include "engine/navigation/way_smoothing.h"

#include "engine/navigation/clearance_map.h"

namespace Engine {
namespace {

constexpr float Spacing = 0.12f;
/// Half the widest lane: on wider ground a way keeps this far from the walls and is otherwise straight.
constexpr float WantedClearance = 0.45f;
constexpr int Passes = 7;
constexpr int FinishingPasses = 3;
constexpr float Straightening = 0.5f;
/// The share of the missing clearance that one pass makes up, and the most that it moves a point for that.
constexpr float Repulsion = 0.3f;
constexpr float MaxPush = 0.05f;

}  // namespace

void Subdivide(std::span<const Vec3> corners, std::vector<Vec3>& points) {
    points.assign(1, corners.front());
    for (size_t i = 1; i < corners.size(); ++i) {
        const int pieces = std::max(RoundToInt(Distance(corners[i - 1], corners[i]) / Spacing), 1);
        for (int piece = 1; piece <= pieces; ++piece) {
            points.push_back(
                glm::mix(corners[i - 1], corners[i], static_cast<float>(piece) / static_cast<float>(pieces)));
        }
    }
}

void Relax(std::span<Vec3> points, const ClearanceMap& clearance) {
    const auto straighten = [&](size_t i) {
        points[i] = glm::mix(points[i], (points[i - 1] + points[i + 1]) / 2.0f, Straightening);
    };
    for (int pass = 0; pass < Passes; ++pass) {
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            const ClearanceMap::Sample wall = clearance.At(points[i]);
            points[i] += wall.Away * glm::clamp((WantedClearance - wall.Distance) * Repulsion, 0.0f, MaxPush);
        }
        for (size_t i = 1; i + 1 < points.size(); ++i) straighten(i);
    }
    // The pushes overshoot the middle of a narrow lane by turns, which leaves a ripple.
    for (int pass = 0; pass < FinishingPasses; ++pass) {
        for (size_t i = points.size() - 1; i > 1; --i) straighten(i - 1);
    }
}

}  // namespace Engine
