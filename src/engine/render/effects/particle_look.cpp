/*
 * Turns a particle's state into one quad and appends it to the caller's mesh. The size at this
 * point of its life comes first, since the axes and the visibility test depend on it. Position,
 * tint and atlas cell follow only for particles in sight. The draw list is merely asked about the
 * viewer and visibility; handing over the mesh is left to the caller.
 */
#include "engine/render/effects/particle_look.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

constexpr int AtlasSide = 4;

float FactorAt(const Curve& curve, float time) {
    // A curve without keys changes nothing.
    return curve.Keys().empty() ? 1 : curve.Evaluate(time);
}

Vec2 AtlasUv(ParticleSprite sprite, Vec2 corner) {
    const int cell = static_cast<int>(sprite);
    // Cells count from the top, but v grows upwards. Cell 6 is column 2 of the second row, so its
    // corner (-1, -1) lies at (2, 2) / 4 = (0.5, 0.5).
    return (Vec2(cell % AtlasSide, AtlasSide - 1 - cell / AtlasSide) + (corner + 1.0f) / 2.0f) / float{AtlasSide};
}

}  // namespace

void ParticleLook::Describe(Fields& fields) {
    fields.Optional("Sprite", _sprite);
    fields.Optional("Facing", _facing);
    fields.Optional("Additive", _additive).Range(0, 1);
    fields.Optional("Aspect", _aspect).Positive();
    fields.Optional("Stretch", _stretch).NotNegative();
    fields.Optional("SizeOverLife", _sizeOverLife);
    fields.Optional("AlphaOverLife", _alphaOverLife);
    fields.Optional("ColorOverLife", _colorOverLife);
}

void ParticleLook::AddQuad(MeshData& mesh, const ParticleState& particle, const DrawList& list) const {
    const float size = particle.Size * FactorAt(_sizeOverLife, particle.Progress);
    const Vec3 toViewer = list.ViewerPosition() - particle.Position;
    const Axes axes = AxesOf(particle, size, Normalized(toViewer));
    // The sum of the axes reaches a corner of the quad; twice that leaves room to spare.
    if (!list.IsVisible(particle.Position, Length(axes.Right + axes.Up) * 2)) return;

    Vec3 centre = particle.Position;
    float shrink = 1;
    if (_facing == ParticleFacing::Billboard) {
        // Drawn where the front of a ball of its size would be, so that the ground does not slice it.
        const float nearer = size / (2 * Length(toViewer) + size);
        // Moving and shrinking by one fraction keeps the apparent size. At size 2 and distance 3
        // it is 2 / 8: the quad moves 0.75 metres nearer and shrinks to 0.75.
        centre += toViewer * nearer;
        shrink -= nearer;
    }

    Color tint = particle.Tint * _colorOverLife.Evaluate(particle.Progress);
    tint.a *= FactorAt(_alphaOverLife, particle.Progress);
    const auto corner = [&](float x, float y) {
        return Vertex{.Position = centre + (axes.Right * x + axes.Up * y) * shrink,
                      .Uv = AtlasUv(_sprite, {x, y}),
                      .Tint = tint,
                      .Glow = _additive};
    };
    mesh.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
}

ParticleLook::Axes ParticleLook::AxesOf(const ParticleState& particle, float size, Vec3 toViewer) const {
    const float half = size / 2;
    if (_facing == ParticleFacing::Stretched) {
        // At right angles to both flight and line of sight, so the quad turns about its flight to
        // face the viewer.
        const Vec3 right = Normalized(glm::cross(toViewer, particle.Velocity));
        // Seen end on, it shortens to a spot rather than to a line.
        const Vec3 along = Normalized(particle.Velocity) * (half * _aspect - half) + particle.Velocity * (_stretch / 2);
        return {right * half, glm::cross(right, toViewer) * half + along};
    }

    // These level axes serve `Flat`, and also a billboard seen from straight above or below, where
    // the cross product gives no direction.
    Vec3 right = Vectors::Right;
    Vec3 up = Vectors::Forward;
    if (const Vec3 level = Normalized(glm::cross(toViewer, Vectors::Up));
        _facing == ParticleFacing::Billboard && level != Vectors::Zero) {
        right = level;
        up = glm::cross(right, toViewer);
    }
    const float cosine = std::cos(glm::radians(particle.Angle)) * half;
    const float sine = std::sin(glm::radians(particle.Angle)) * half;
    // Turned first and stretched after, so the long side turns too: at 90 degrees, up becomes
    // right.
    return {right * cosine - up * sine, (up * cosine + right * sine) * _aspect};
}

}  // namespace Engine
