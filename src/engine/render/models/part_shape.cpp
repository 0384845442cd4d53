/*
 * Turns one shape entry of a model's data into a deferred maker and an orientation.
 * `PartShape::Read` finds the entry's key in `Kinds` and calls the reader beside it, which checks
 * the measures at once and binds them to a function of `Primitives`; no geometry exists until
 * `Make` is called. `IsKind` searches the same table, and has to accept a key before `Read` is
 * given it. The options must be filled in by then too, as the readers copy what they need from
 * them.
 */
#include "engine/render/models/part_shape.h"

#include "engine/assets/fields.h"

namespace Engine {
namespace {

using Maker = std::function<Surface()>;

constexpr int MinSides = 3;
constexpr int MaxSides = 256;
constexpr int RoundSides = 8;
constexpr int WideSides = 16;
constexpr int RoughSides = 6;

/// Sends Y along the axis, and the rest so that (x, z) reads as seen from the side, or from behind.
Mat4 OrientationFor(PartAxis axis) {
    // The columns are where X, Y and Z end up, so Y goes to `Right` here and to `Forward` below.
    // The two matrices differ by a swap of their first two columns, so their determinants have
    // opposite signs and one of them mirrors, which `Surface::Transform` makes up for by turning
    // the faces.
    if (axis == PartAxis::X) return glm::mat3(Vectors::Forward, Vectors::Right, Vectors::Up);
    if (axis == PartAxis::Z) return glm::mat3(Vectors::Right, Vectors::Forward, Vectors::Up);
    return Mat4(1);
}

Primitives::Sweep SweepOf(const ShapeOptions& options, int defaultSides) {
    return {options.Sides.value_or(defaultSides), options.Arc};
}

float Positive(const DataNode& node) {
    // Written as a negation so that NaN, which fails every such comparison, is refused as well.
    if (!(node.AsFloat() > 0)) node.Fail("must be more than 0");
    return node.AsFloat();
}

template <class Vector>
Vector PositiveSize(const DataNode& node) {
    const auto size = ReadValue<Vector>(node);
    if (!glm::all(glm::greaterThan(size, Vector(0)))) node.Fail("every measure must be more than 0");
    return size;
}

template <class Point>
std::vector<Point> Points(const DataNode& node, size_t least) {
    auto points = ReadValue<std::vector<Point>>(node);
    if (points.size() < least) node.Fail(fmt::format("needs at least {} points", least));
    return points;
}

/// A box's size is given along the model's axes, whichever way it tapers.
Vec3 UprightSize(const DataNode& node, PartAxis axis) {
    // The transpose undoes the orientation in advance, so that laying the shape along its axis
    // brings the measures back. With `Right`, `Up` and `Forward` along +X, +Y and +Z, a size of
    // (1, 2, 3) lying along X becomes (3, 1, 2), and its length of 1 is built along Y.
    return glm::transpose(glm::mat3(OrientationFor(axis))) * PositiveSize<Vec3>(node);
}

Maker ReadBox(const DataNode& node, const ShapeOptions& options) {
    return std::bind_front(Primitives::Box, UprightSize(node, options.Axis), options.Style);
}

Maker ReadCylinder(const DataNode& node, const ShapeOptions& options) {
    const auto size = PositiveSize<Vec2>(node);
    return std::bind_front(Primitives::Cylinder, size.x, size.y, SweepOf(options, RoundSides), options.Style);
}

Maker ReadCone(const DataNode& node, const ShapeOptions& options) {
    ShapeOptions pointed = options;
    // A cone is a cylinder whose top shrinks to a point, so a `Taper` from the data is overridden
    // here.
    pointed.Style.Taper = Vec2(0);
    return ReadCylinder(node, pointed);
}

Maker ReadSphere(const DataNode& node, const ShapeOptions& options) {
    return std::bind_front(Primitives::Sphere, Positive(node), SweepOf(options, RoundSides));
}

Maker ReadDome(const DataNode& node, const ShapeOptions& options) {
    return std::bind_front(Primitives::Dome, Positive(node), SweepOf(options, RoundSides));
}

Maker ReadTorus(const DataNode& node, const ShapeOptions& options) {
    const auto radii = PositiveSize<Vec2>(node);
    return std::bind_front(Primitives::Torus, radii.x, radii.y, SweepOf(options, WideSides));
}

Maker ReadRing(const DataNode& node, const ShapeOptions& options) {
    // Two numbers mean no height, which is filled in after the check because 0 would fail it; with
    // three, the height must be more than 0.
    const Vec3 size = node.AsList().size() == 2 ? Vec3(PositiveSize<Vec2>(node), 0) : PositiveSize<Vec3>(node);
    if (size.x >= size.y) node.Fail("the inner radius comes first");
    return std::bind_front(Primitives::Ring, size.x, size.y, size.z, SweepOf(options, WideSides));
}

Maker ReadDisc(const DataNode& node, const ShapeOptions& options) {
    return std::bind_front(Primitives::Ring, 0.0f, Positive(node), 0.0f, SweepOf(options, WideSides));
}

Maker ReadQuad(const DataNode& node, const ShapeOptions& options) {
    return std::bind_front(Primitives::Quad, PositiveSize<Vec2>(node));
}

Maker ReadLathe(const DataNode& node, const ShapeOptions& options) {
    return std::bind_front(Primitives::Lathe, Points<Vec2>(node, 2), SweepOf(options, RoundSides));
}

Maker ReadExtrude(const DataNode& node, const ShapeOptions& options) {
    // 0 is the default and stands for a field left out.
    if (options.Depth <= 0) node.Fail("needs a Depth");
    return std::bind_front(Primitives::Extrude, Points<Vec2>(node, 3), options.Depth, options.Style);
}

Maker ReadTube(const DataNode& node, const ShapeOptions& options) {
    if (options.Radius <= 0) node.Fail("needs a Radius");
    // `Taper.x` alone sets the end radius: 0.2 with a taper of 0.5 ends at 0.1.
    return std::bind_front(Primitives::Tube, Points<Vec3>(node, 2), options.Radius,
                           options.Radius * options.Style.Taper.x, options.Sides.value_or(RoughSides));
}

Maker ReadRock(const DataNode& node, const ShapeOptions& options) {
    return std::bind_front(Primitives::Rock, UprightSize(node, options.Axis), options.Seed,
                           options.Sides.value_or(RoughSides));
}

struct Kind {
    std::string_view Key;
    Maker (*Read)(const DataNode&, const ShapeOptions&);
};

constexpr Kind Kinds[] = {
    {"Box", ReadBox},   {"Cylinder", ReadCylinder}, {"Cone", ReadCone},       {"Sphere", ReadSphere},
    {"Dome", ReadDome}, {"Torus", ReadTorus},       {"Ring", ReadRing},       {"Disc", ReadDisc},
    {"Quad", ReadQuad}, {"Lathe", ReadLathe},       {"Extrude", ReadExtrude}, {"Tube", ReadTube},
    {"Rock", ReadRock},
};

}  // namespace

void ShapeOptions::Describe(Fields& fields) {
    fields.Optional("Bevel", Style.Bevel).NotNegative();
    fields.Optional("Taper", Style.Taper);
    fields.Optional("Lean", Style.Lean);
    fields.Optional("Sides", Sides).Range(MinSides, MaxSides);
    fields.Optional("Arc", Arc).Range(1, Primitives::FullCircle);
    fields.Optional("Depth", Depth).Positive();
    fields.Optional("Radius", Radius).Positive();
    fields.Optional("Seed", Seed);
    fields.Optional("Axis", Axis);
}

bool PartShape::IsKind(std::string_view key) {
    return std::ranges::count(Kinds, key, &Kind::Key) > 0;
}

PartShape PartShape::Read(const DataNode& measures, const ShapeOptions& options) {
    const Kind& kind = *std::ranges::find(Kinds, measures.Key(), &Kind::Key);
    return {kind.Read(measures, options), OrientationFor(options.Axis)};
}

}  // namespace Engine
