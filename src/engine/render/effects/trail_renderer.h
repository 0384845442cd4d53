#pragma once

#include <array>

#include "engine/render/effects/ribbon.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a fading strip along the way that its object has come. It is cleared whenever it is enabled, so a pooled
/// object leaves no streak from where it was before.
class TrailRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

    void Clear() { _count = 0; }

    float Lifetime = 0.3f;     ///< Seconds of game time.
    float StartWidth = 0.03f;  ///< Metres, at the object.
    float EndWidth = 0;
    Color StartColor;
    Color EndColor = Colors::White.WithAlpha(0);

private:
    struct Sample {
        Vec3 Position;
        double Time;
    };
    static constexpr int MaxSamples = 20;

    void OnEnable() override;
    void LateUpdate() override;
    const char* StockMaterialPath() const override { return "Materials/Effects/Trail"; }

    /// 0 is the newest.
    const Sample& Recent(int age) const { return _samples[(_count - 1 - age) % MaxSamples]; }

    std::array<Sample, MaxSamples> _samples{};  ///< A ring.
    std::int64_t _count = 0;
};

}  // namespace Engine
