#pragma once

#include <chrono>

namespace Engine {

/// Paces the world. `Tick` is called once before each frame and gives the seconds since the previous one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual float Tick() = 0;
};

/// Every frame is equally long, however long it takes to run.
class SteppedClock : public Clock {
public:
    static constexpr float DefaultStep = 1.0f / 72;

    explicit SteppedClock(float step = DefaultStep) : _step(step) {}
    float Tick() override { return _step; }

private:
    float _step;
};

/// The wall clock.
class RealClock : public Clock {
public:
    float Tick() override {
        const auto previous = _last;
        _last = std::chrono::steady_clock::now();
        return std::chrono::duration<float>(_last - previous).count();
    }

private:
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

}  // namespace Engine
