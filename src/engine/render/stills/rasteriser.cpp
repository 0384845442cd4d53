/*
 * Draws a mesh into a grid of samples that each hold the nearest triangle and its depth. The
 * constructor does the drawing: it projects the vertices first, since filling reads them, and then
 * fills triangle by triangle. The corners' weights at a pixel's middle decide whether a triangle
 * covers it, and later how the corners blend there.
 */
#include "engine/render/stills/rasteriser.h"

namespace Engine {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Rasteriser::Rasteriser(const MeshData& mesh, const Mat4& worldToClip, glm::ivec2 size)
    : _mesh(mesh), _worldToClip(worldToClip), _size(size), _samples(size.x * size.y) {
    _projected.reserve(mesh.Vertices.size());
    for (const Vertex& vertex : mesh.Vertices) _projected.push_back(Project(vertex.Position));
    for (int triangle = 0; triangle < std::ssize(mesh.Indices) / 3; ++triangle) Fill(triangle);
}

Vec4 Rasteriser::Project(Vec3 point) const {
    const Vec4 clip = _worldToClip * Vec4(point, 1);
    // A `w` of zero marks a point that is not ahead of the eye, and `Fill` drops triangles that
    // have one.
    if (clip.w <= 0) return Vec4(0);
    return {(Vec2(clip) / clip.w + 1.0f) * Vec2(_size) / 2.0f, clip.z / clip.w, 1 / clip.w};
}

void Rasteriser::Fill(int triangle) {
    const Vec4 a = Corner(triangle, 0), b = Corner(triangle, 1), c = Corner(triangle, 2);
    if (a.w == 0 || b.w == 0 || c.w == 0 || Cross(b - a, c - a) == 0) return;

    // Adding a half and cutting off the fraction keeps the pixels whose middles lie between the
    // bounds: 2.3 to 5.7 gives pixels 2 to 5, and 2.7 to 5.3 gives 3 and 4.
    const auto within = [this](Vec2 place) { return glm::ivec2(glm::clamp(place + 0.5f, Vec2(0), Vec2(_size))); };
    const glm::ivec2 first = within(glm::min(a, glm::min(b, c)));
    const glm::ivec2 end = within(glm::max(a, glm::max(b, c)));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec3 weights = Weights(triangle, {x, y});
            if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
            const float depth = glm::dot(weights, {a.z, b.z, c.z});
            Sample& sample = _samples[y * _size.x + x];
            if (depth < sample.Depth) sample = {depth, triangle};
        }
    }
}

Vec3 Rasteriser::Weights(int triangle, glm::ivec2 pixel) const {
    const auto toCorner = [&](int corner) { return Vec2(Corner(triangle, corner)) - (Vec2(pixel) + 0.5f); };
    const Vec2 a = toCorner(0), b = toCorner(1), c = toCorner(2);
    const Vec3 areas{Cross(b, c), Cross(c, a), Cross(a, b)};
    // The sum has the sign of the triangle's winding, so inside weights come out positive either
    // way round.
    return areas * (1 / (areas.x + areas.y + areas.z));
}

const Rasteriser::Sample& Rasteriser::At(glm::ivec2 pixel) const {
    pixel = glm::clamp(pixel, glm::ivec2(0), _size - 1);
    return _samples[pixel.y * _size.x + pixel.x];
}

Vertex Rasteriser::SurfaceAt(glm::ivec2 pixel) const {
    const int triangle = At(pixel).Triangle;
    // Corrects for perspective: halfway on the screen between corners 1 and 3 ahead, weights of
    // 0.5 and 0.5 become 0.75 and 0.25.
    Vec3 weights = Weights(triangle, pixel) * Vec3(Corner(triangle, 0).w, Corner(triangle, 1).w, Corner(triangle, 2).w);
    weights /= weights.x + weights.y + weights.z;

    Vertex surface{.Normal = Vec3(0), .Tint = Colors::Clear};
    for (int i = 0; i < 3; ++i) {
        const Vertex& corner = _mesh.Vertices[_mesh.Indices[triangle * 3 + i]];
        surface.Position += corner.Position * weights[i];
        surface.Normal += corner.Normal * weights[i];
        surface.Tint = surface.Tint + corner.Tint * weights[i];
        surface.Glow += corner.Glow * weights[i];
    }
    return surface;
}

}  // namespace Engine
