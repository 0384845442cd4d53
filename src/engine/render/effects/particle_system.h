#pragma once

#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/effects/particle_look.h"
#include "engine/render/effects/particle_source.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace Engine {

enum class ParticleSpace { World, Local };

/// Emits and draws particles. It starts afresh whenever it is enabled, and its particles vanish when it is disabled.
///
/// A particle's flight is a formula of its age, and births are caught up with when a frame is drawn. So the system has
/// no per-frame step, and looks the same however few frames are drawn. Its object's scale scales all of it.
class ParticleSystem : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void Submit(DrawList& list) override;

    /// Switched off, living particles play out. Switched on again, the delay, bursts and duration start anew.
    void SetEmission(bool emitting);
    bool IsEmitting() const { return _emitting; }
    /// Removes all particles and starts from the beginning.
    void Restart();

    Color StartColor;  ///< Of the particles that are born from now on.

private:
    struct Particle {
        double BornAt;
        float Lifetime;
        float Size;
        float Angle;
        float Spin;
        float Scale;
        Vec3 Origin;
        Vec3 Velocity;
        Color Tint;
    };

    void OnEnable() override;
    const char* StockMaterialPath() const override { return "Materials/Effects/Particles"; }

    double Now() const { return Time::Precise(_clock); }
    void BeginEmission();
    void CatchUp();
    void EmitSeries(std::int64_t& next, double interval, int count, double end);
    void Emit(double time);
    ParticleState StateOf(const Particle& particle) const;

    ParticleSource _source;
    ParticleLook _look;
    ParticleSpace _space = ParticleSpace::World;
    TimeKind _clock = TimeKind::Scaled;
    bool _emitting = true;
    bool _prewarm = false;  ///< Starts as if it had been running for a while.
    float _delay = 0;
    float _duration = Infinity;
    float _rate = 0;  ///< Particles a second.
    int _burst = 0;
    float _burstInterval = 0;  ///< 0 bursts once.
    RandomRange _lifetime{1, 1};
    RandomRange _size{0.1f, 0.1f};
    RandomRange _angle;  ///< Degrees.
    RandomRange _spin;   ///< Degrees a second.
    float _gravity = 0;  ///< Metres a second squared; negative rises.
    float _drag = 0;     ///< Speed falls by a factor of e in 1 / `_drag` seconds.

    std::vector<Particle> _particles;  ///< Oldest first.
    RandomStream _random;
    double _startsAt = 0;
    double _stopsAt = 0;
    std::int64_t _nextSingle = 0;
    std::int64_t _nextBurst = 0;
    float _share = 1;  ///< The quality level's, fixed for as long as one emission lasts.
    std::optional<double> _drawnAt;
    Vec3 _drawnPosition{0};
};

}  // namespace Engine
