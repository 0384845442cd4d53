#pragma once

#include "engine/base/curve.h"
#include "engine/render/effects/gradient.h"

namespace Engine {

class DrawList;
class Fields;
struct MeshData;

/// The cells of the atlas Art/Effects/Particles, row by row.
enum class ParticleSprite {
    Glow,
    Dot,
    Smoke,
    Puff,
    Spark,
    Star,
    Ring,
    Shock,
    Flame,
    Flash,
    Bolt,
    Shard,
    Plus,
    Chevron,
    Bubble,
    Hexagon,
};

/// `Stretched` points along its flight; `Flat` lies level, like a ripple.
enum class ParticleFacing { Billboard, Stretched, Flat };

/// A particle as it is at one moment, in the world.
struct ParticleState {
    Vec3 Position{0};
    Vec3 Velocity{0};
    float Size = 0;      ///< Metres across, at birth.
    float Angle = 0;     ///< Degrees.
    float Progress = 0;  ///< From 0 at birth to 1 at death.
    Color Tint;
};

/// Turns particles into quads.
class ParticleLook {
public:
    void Describe(Fields& fields);
    /// Adds nothing for a particle that is out of sight.
    void AddQuad(MeshData& mesh, const ParticleState& particle, const DrawList& list) const;
    float Additive() const { return _additive; }

private:
    /// From the middle of a quad to its right and upper edges.
    struct Axes {
        Vec3 Right;
        Vec3 Up;
    };

    Axes AxesOf(const ParticleState& particle, float size, Vec3 toViewer) const;

    ParticleSprite _sprite = ParticleSprite::Glow;
    ParticleFacing _facing = ParticleFacing::Billboard;
    float _additive = 0;  ///< 0 covers what is behind it, 1 only adds light.
    float _aspect = 1;    ///< Height over width.
    float _stretch = 0;   ///< Seconds of flight that a stretched particle's length shows.
    Curve _sizeOverLife;
    Curve _alphaOverLife;
    Gradient _colorOverLife;
};

}  // namespace Engine
