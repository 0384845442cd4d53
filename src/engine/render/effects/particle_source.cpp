/*
 * Picks a random starting point and velocity for a particle. A shape of radius 1 gives a point and
 * a heading, and a set direction replaces that heading with one from a cone. Radius, speed and
 * drift are applied last.
 */
#include "engine/render/effects/particle_source.h"

#include "engine/assets/fields.h"
#include "engine/base/random.h"

namespace Engine {
namespace {

Vec3 WithinCone(Vec3 axis, float degrees, RandomStream& random) {
    // Equal steps along the axis cover equal areas of a sphere, so an even pick here does not
    // crowd the headings around the axis. 60 degrees picks from 0.5 to 1.
    const float along = random.Range(std::cos(glm::radians(degrees)), 1.0f);
    const Vec3 aside = Normalized(glm::cross(axis, random.OnUnitSphere()));
    return axis * along + aside * std::sqrt(std::max(1 - along * along, 0.0f));
}

}  // namespace

void ParticleSource::Describe(Fields& fields) {
    fields.Optional("Shape", _shape);
    fields.Optional("Radius", _radius);
    fields.Optional("Direction", _direction);
    fields.Optional("Spread", _spread).Range(0, 180);
    fields.Optional("Speed", _speed);
    fields.Optional("Drift", _drift);
}

ParticleSource::Launch ParticleSource::Pick(RandomStream& random) const {
    auto [position, heading] = PickOnShape(random);
    if (_direction != Vectors::Zero) heading = WithinCone(Normalized(_direction), _spread, random);
    // The radius works on each axis by itself and leaves the heading as it was.
    return {position * _radius, heading * _speed.Pick(random) + _drift};
}

/// A point of the shape at radius 1, with the unit vector that leads outwards from it.
ParticleSource::Launch ParticleSource::PickOnShape(RandomStream& random) const {
    Vec3 outward = random.OnUnitSphere();
    switch (_shape) {
        case EmitterShape::Dome: outward.y = std::abs(outward.y); [[fallthrough]];
        // Volume grows with the cube of the radius, so the cube root fills the ball evenly: an
        // eighth of the points lie within half the radius.
        case EmitterShape::Sphere: return {outward * std::cbrt(random.Value()), outward};
        case EmitterShape::Disc:
            outward = Normalized(Flat(outward));
            // Area grows with the square, hence the square root here.
            return {outward * std::sqrt(random.Value()), outward};
        case EmitterShape::Ring: outward = Normalized(Flat(outward)); return {outward, outward};
        case EmitterShape::Box: break;
    }
    return {Vec3{random.Value(), random.Value(), random.Value()} * 2.0f - 1.0f, outward};
}

}  // namespace Engine
