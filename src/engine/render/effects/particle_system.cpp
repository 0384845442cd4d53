#include "engine/render/effects/particle_system.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr size_t MaxParticles = 2000;
/// Fewer particles than this, at once, are each part of the design: lower quality levels do not thin them out.
constexpr float FewParticles = 4;
/// Metres by which a glowing system counts as nearer, so that a flash is drawn over the smoke of the same effect.
constexpr float GlowSortBias = 0.2f;

/// Gives every run of every system numbers of its own.
struct ParticleSeeds {
    RandomStream Stream;
};

float UniformScale(const SceneObject& object) {
    const Vec3 scale = glm::abs(object.Scale());
    return std::max({scale.x, scale.y, scale.z});
}

float Thinned(float count, float share) {
    return std::max(count * share, std::min(count, FewParticles));
}

}  // namespace

REGISTER_TYPE(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    _source.Describe(fields);
    _look.Describe(fields);
    fields.Optional("Space", _space);
    fields.Optional("Clock", _clock);
    fields.Optional("Emitting", _emitting);
    fields.Optional("Prewarm", _prewarm);
    fields.Optional("Delay", _delay).NotNegative();
    fields.Optional("Duration", _duration).Positive();
    fields.Optional("Rate", _rate).Range(0, MaxParticles);
    fields.Optional("Burst", _burst).Range(0, MaxParticles);
    fields.Optional("BurstInterval", _burstInterval).NotNegative();
    fields.Optional("Lifetime", _lifetime);
    fields.Optional("Size", _size);
    fields.Optional("Angle", _angle);
    fields.Optional("Spin", _spin);
    fields.Optional("Gravity", _gravity);
    fields.Optional("Drag", _drag).NotNegative();
    fields.Optional("StartColor", StartColor);
}

void ParticleSystem::Validate() const {
    if (_lifetime.Min <= 0) throw DataError("a particle's Lifetime must be more than 0");
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Restart();
}

void ParticleSystem::Restart() {
    _particles.clear();
    _drawnAt.reset();
    _random = RandomStream(World::Get<ParticleSeeds>().Stream.Next());
    BeginEmission();
    if (_prewarm) _startsAt -= _lifetime.Max;
    if (!_emitting) _stopsAt = -Infinity;
}

void ParticleSystem::SetEmission(bool emitting) {
    if (emitting == _emitting) return;
    _emitting = emitting;
    if (emitting) {
        BeginEmission();
    } else {
        // What is switched off in the frame in which it began has never been on.
        _stopsAt = Now() <= _startsAt ? -Infinity : std::min(_stopsAt, Now());
    }
}

void ParticleSystem::BeginEmission() {
    _startsAt = Now() + _delay;
    _stopsAt = _startsAt + _duration;
    _nextSingle = 0;
    _nextBurst = 0;
}

void ParticleSystem::Submit(DrawList& list) {
    CatchUp();
    if (_particles.empty()) return;

    MeshData& mesh = list.Scratch();
    for (const Particle& particle : _particles) _look.AddQuad(mesh, StateOf(particle), list);
    if (mesh.Indices.empty()) return;
    const Vec3 bias = Normalized(list.ViewerPosition() - Position()) * GlowSortBias * _look.Additive();
    list.AddGeometry({.Surface = &CurrentMaterial(), .Block = &Block(), .SortPosition = Position() + bias}, mesh);
}

void ParticleSystem::CatchUp() {
    const double now = Now();
    const double end = std::min(now, _stopsAt);
    if (end >= _startsAt && end >= now - _lifetime.Max) {
        if (_nextSingle == 0) _share = Graphics::Quality().ParticleShare;
        if (_rate > 0) {
            const float alive = _rate * _lifetime.Max;
            EmitSeries(_nextSingle, _lifetime.Max / Thinned(alive, _share), 1, end);
        }
        if (_burst > 0) {
            const double interval = _burstInterval > 0 ? _burstInterval : std::numeric_limits<float>::max();
            EmitSeries(_nextBurst, interval, CeilToInt(Thinned(_burst, _share)), end);
        }
    }
    std::erase_if(_particles, [&](const Particle& particle) { return now - particle.BornAt >= particle.Lifetime; });
    _drawnAt = now;
    _drawnPosition = Position();
}

/// Emits `count` particles at every `interval` from the start until `end`, leaving out those that are dead by now.
void ParticleSystem::EmitSeries(std::int64_t& next, double interval, int count, double end) {
    const double firstAlive = std::ceil((Now() - _lifetime.Max - _startsAt) / interval);
    if (firstAlive > next) next = static_cast<std::int64_t>(firstAlive);
    for (; _startsAt + next * interval <= end; ++next) {
        for (int i = 0; i < count && _particles.size() < MaxParticles; ++i) Emit(_startsAt + next * interval);
    }
}

void ParticleSystem::Emit(double time) {
    const SceneObject& object = Object();
    auto [origin, velocity] = _source.Pick(_random);
    float scale = 1;
    if (_space == ParticleSpace::World) {
        // Births between two frames are spread along the way that the object came, so that a fast one leaves no gaps.
        const bool sinceDrawn = _drawnAt && time > *_drawnAt;
        const float way = sinceDrawn ? static_cast<float>((time - *_drawnAt) / (Now() - *_drawnAt)) : 1;
        origin = Lerp(_drawnPosition, object.Position(), way) + object.TransformVector(origin);
        velocity = object.TransformVector(velocity);
        scale = UniformScale(object);
    }
    _particles.push_back({.BornAt = time,
                          .Lifetime = _lifetime.Pick(_random),
                          .Size = _size.Pick(_random),
                          .Angle = _angle.Pick(_random),
                          .Spin = _spin.Pick(_random),
                          .Scale = scale,
                          .Origin = origin,
                          .Velocity = velocity,
                          .Tint = StartColor});
}

ParticleState ParticleSystem::StateOf(const Particle& particle) const {
    const auto age = static_cast<float>(Now() - particle.BornAt);
    // Motion under linear drag: the share of speed left, the way gone for each unit of speed, and that of acceleration.
    const float speedLeft = std::exp(-_drag * age);
    const float coast = _drag > 0 ? (1 - speedLeft) / _drag : age;
    const float fall = _drag > 0 ? (age - coast) / _drag : age * age / 2;

    Vec3 position = particle.Origin + particle.Velocity * coast;
    Vec3 velocity = particle.Velocity * speedLeft;
    float scale = particle.Scale;
    if (_space == ParticleSpace::Local) {
        position = Object().TransformPoint(position);
        velocity = Object().TransformVector(velocity);
        scale = UniformScale(Object());
    }
    const Vec3 gravity(0, -_gravity * scale, 0);
    return {.Position = position + gravity * fall,
            .Velocity = velocity + gravity * coast,
            .Size = particle.Size * scale,
            .Angle = particle.Angle + particle.Spin * age,
            .Progress = age / particle.Lifetime,
            .Tint = particle.Tint};
}

}  // namespace Engine
