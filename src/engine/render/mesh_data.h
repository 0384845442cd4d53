#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"

namespace Engine {

/// The one vertex format. Colour and finish travel with it, so a model of many colours needs only one material.
/// A shader of your own receives every field untouched, and may give them other meanings.
struct Vertex {
    Vec3 Position{0.0f};
    Vec3 Normal{0.0f, 1.0f, 0.0f};
    Vec2 Uv{0.0f};
    Color Tint{1.0f, 1.0f, 1.0f, 1.0f};  ///< sRGB, as a colour picker shows it.
    float Glow = 0.0f;                   ///< 0 is only lit; 1 shines in its own colour; more burns towards white.
    float Gloss = 0.0f;                  ///< 0 is chalk, 1 is polished metal.
};

/// Triangles. Their front is the side from which the corners run clockwise: its normal is cross(b - a, c - a).
struct MeshData {
    /// The corners run clockwise, as seen from the front.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        const auto first = static_cast<std::uint32_t>(Vertices.size());
        Vertices.insert(Vertices.end(), {a, b, c, d});
        Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    /// Joins the vertices from `first` on into one convex face.
    void CloseFace(std::size_t first) {
        const auto hub = static_cast<std::uint32_t>(first);
        for (std::uint32_t last = hub + 2; last < Vertices.size(); ++last) {
            for (const std::uint32_t index : {hub, last - 1, last}) Indices.push_back(index);
        }
    }

    /// Keeps the memory.
    void Clear() {
        Vertices.clear();
        Indices.clear();
    }

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
};

}  // namespace Engine
