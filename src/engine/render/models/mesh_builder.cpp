#include "engine/render/models/mesh_builder.h"

#include <map>

#include "engine/base/random.h"

namespace Engine {
namespace {

/// The cosine of the sharpest edge that smooth shading rounds off, about 50 degrees.
constexpr float CreaseCosine = 0.64f;
/// The share of a model's height over which the darkening fades out.
constexpr float DarkenedHeight = 0.6f;

Color Brightness(float factor) {
    return {factor, factor, factor, 1};
}

/// Faces with one `key` get one shade: a solid's faces are keyed by normal, so a flat side does not show its triangles.
Color Speckle(const Paint& paint, Vec3 key) {
    constexpr float Steps = 97;
    std::uint32_t seed = 0;
    for (int axis = 0; axis < 3; ++axis) seed = RandomStream(seed + RoundToInt(key[axis] * Steps)).Next();
    return Brightness(1 + RandomStream(seed).Range(-paint.Speckle, paint.Speckle));
}

/// Unlike `Normalized`, this copes with the area vector of a face that is a millimetre across.
Vec3 Unit(Vec3 vector) {
    const float length = Length(vector);
    return length > 0 ? vector / length : Vectors::Up;
}

/// `place` runs from 0 to 1 across the surface's box. V runs forwards on top and up the sides.
Vec2 BoxUv(Vec3 place, Vec3 normal) {
    const Vec3 lean = glm::abs(normal);
    if (lean.y >= std::max(lean.x, lean.z)) return {place.x, place.z};
    if (lean.x > lean.z) return {normal.x > 0 ? place.z : 1 - place.z, place.y};
    return {normal.z < 0 ? place.x : 1 - place.x, place.y};
}

/// Averages the normals of vertices that share a position, where their faces meet gently.
void SmoothNormals(std::span<Vertex> vertices) {
    constexpr float GridPerMetre = 1e5f;
    const auto key = [](const Vertex& vertex) {
        const Vec3 cell = glm::round(vertex.Position * GridPerMetre);
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<float, 3>, std::vector<Vec3>> normalsAt;
    for (const Vertex& vertex : vertices) normalsAt[key(vertex)].push_back(vertex.Normal);
    for (Vertex& vertex : vertices) {
        Vec3 sum(0);
        for (Vec3 normal : normalsAt[key(vertex)]) {
            if (glm::dot(normal, vertex.Normal) > CreaseCosine) sum += normal;
        }
        vertex.Normal = Unit(sum);
    }
}

/// Moves the vertices and triangles that were last added to `data`.
void Place(MeshData& data, size_t firstVertex, size_t firstIndex, const Mat4& transform) {
    const glm::mat3 linear(transform);
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : std::span(data.Vertices).subspan(firstVertex)) {
        vertex.Position = transform * Vec4(vertex.Position, 1);
        vertex.Normal = Unit(forNormals * vertex.Normal);
    }
    if (glm::determinant(linear) >= 0) return;
    for (size_t i = firstIndex; i < data.Indices.size(); i += 3) std::swap(data.Indices[i + 1], data.Indices[i + 2]);
}

}  // namespace

void MeshBuilder::Add(const Surface& surface, const Paint& paint, const Mat4& transform) {
    const size_t firstVertex = _data.Vertices.size();
    const size_t firstIndex = _data.Indices.size();
    Bounds box;
    for (Vec3 point : surface.Points) box.Include(point);
    const Vec3 size = glm::max(box.Size(), std::numeric_limits<float>::min());

    for (const Surface::Face& face : surface.Faces) {
        const std::size_t first = _data.Vertices.size();
        const Vec3 normal = Unit(surface.AreaVector(face));
        const Color speckle = Speckle(paint, normal);
        for (int i = 0; i < face.Count; ++i) {
            const Vec3 point = surface.Points[face.Corners[i]];
            const Vec3 place = (point - box.Min) / size;
            const Color tint = Lerp(paint.Base, paint.Top.value_or(paint.Base), place.y) * speckle;
            _data.Vertices.push_back({point, normal, BoxUv(place, normal), tint, paint.Glow, paint.Gloss});
        }
        _data.CloseFace(first);
    }
    if (paint.Smooth) SmoothNormals(std::span(_data.Vertices).subspan(firstVertex));
    Place(_data, firstVertex, firstIndex, transform);
}

void MeshBuilder::Add(const MeshData& mesh, const Mat4& transform, Color tint) {
    const auto firstVertex = static_cast<std::uint32_t>(_data.Vertices.size());
    const size_t firstIndex = _data.Indices.size();
    for (const Vertex& vertex : mesh.Vertices) _data.Vertices.emplace_back(vertex).Tint = vertex.Tint * tint;
    for (std::uint32_t index : mesh.Indices) _data.Indices.push_back(firstVertex + index);
    Place(_data, firstVertex, firstIndex, transform);
}

void MeshBuilder::AddTriangle(Vec3 a, Vec3 b, Vec3 c, const Paint& paint) {
    const Vec3 area = glm::cross(b - a, c - a);
    if (area == Vectors::Zero) return;
    const Color tint = paint.Base * Speckle(paint, a + b + c);
    for (Vec3 point : {a, b, c}) {
        _data.Indices.push_back(static_cast<std::uint32_t>(_data.Vertices.size()));
        _data.Vertices.push_back({point, Unit(area), {point.x, point.z}, tint, paint.Glow, paint.Gloss});
    }
}

void MeshBuilder::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& paint) {
    AddTriangle(a, b, c, paint);
    AddTriangle(a, c, d, paint);
}

void MeshBuilder::DarkenTowardsGround(float amount) {
    Bounds box;
    for (const Vertex& vertex : _data.Vertices) box.Include(vertex.Position);
    const float height = box.Size().y * DarkenedHeight;
    if (height <= 0) return;
    for (Vertex& vertex : _data.Vertices) {
        const float depth = Clamp01(1 - (vertex.Position.y - box.Min.y) / height);
        vertex.Tint = vertex.Tint * Brightness(1 - amount * depth * Clamp01(1 - vertex.Glow));
    }
}

}  // namespace Engine
