#pragma once

#include <cstdint>

namespace Engine {

/// Scaled time stands still in a pause; real time goes on.
enum class TimeKind { Scaled, Real };

/// The world's time, in seconds. It moves once a frame, so all readers in a frame see the same values.
class Time {
public:
    /// The scaled length of this frame; during a physics step, that of the step.
    static float Delta() { return Current.Delta; }
    static float RealDelta() { return Current.RealDelta; }
    static float Delta(TimeKind kind) { return kind == TimeKind::Real ? RealDelta() : Delta(); }
    static float Now() { return static_cast<float>(Current.Now); }
    static float RealNow() { return static_cast<float>(Current.RealNow); }
    /// For deadlines, which must stay exact after hours of play.
    static double Precise(TimeKind kind) { return kind == TimeKind::Real ? Current.RealNow : Current.Now; }
    static std::int64_t Frame() { return Current.Frame; }

    static float Scale() { return Current.Scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { Current.Scale = scale; }

    static float PhysicsStep() { return Current.PhysicsStep; }
    static void SetPhysicsStep(float seconds) { Current.PhysicsStep = seconds; }
    /// A longer frame counts as this long in scaled time, so that a stall teleports nothing.
    static float MaxDelta() { return Current.MaxDelta; }
    static void SetMaxDelta(float seconds) { Current.MaxDelta = seconds; }

private:
    friend class World;

    struct State {
        double Now = 0;
        double RealNow = 0;
        std::int64_t Frame = 0;
        float Delta = 0;
        float RealDelta = 0;
        float Scale = 1;
        float PhysicsStep = 1.0f / 90;
        float MaxDelta = 0.1f;
    };
    static State Current;
};

/// A moment in a later frame.
class Deadline {
public:
    Deadline() = default;
    Deadline(float seconds, TimeKind kind, int frames = 1)
        : _time(Time::Precise(kind) + seconds - Slack), _frame(Time::Frame() + frames), _kind(kind) {}

    bool HasPassed() const { return Time::Frame() >= _frame && Time::Precise(_kind) >= _time; }

private:
    /// Lets 72 frames of 1/72 s make up a second in spite of rounding.
    static constexpr double Slack = 1e-5;

    double _time = 0;
    std::int64_t _frame = 0;
    TimeKind _kind = TimeKind::Real;
};

}  // namespace Engine
