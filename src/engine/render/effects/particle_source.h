#pragma once

#include "engine/base/maths.h"
#include "engine/render/effects/random_range.h"

namespace Engine {

class Fields;

/// `Dome` is the upper half of a sphere; `Disc` and `Ring` lie flat, and a ring is only the rim.
enum class EmitterShape { Sphere, Dome, Disc, Ring, Box };

/// Where particles are born and how they set off, in their object's space.
class ParticleSource {
public:
    struct Launch {
        Vec3 Position{0};
        Vec3 Velocity{0};
    };

    void Describe(Fields& fields);
    Launch Pick(RandomStream& random) const;

private:
    Launch PickOnShape(RandomStream& random) const;

    EmitterShape _shape = EmitterShape::Sphere;
    Vec3 _radius{0};
    Vec3 _direction{0};  ///< Zero sends them away from the shape's middle.
    float _spread = 0;   ///< Degrees off `_direction`.
    RandomRange _speed;
    Vec3 _drift{0};  ///< Added to every starting velocity.
};

}  // namespace Engine
