/*
 * Records where the object has been in a ring of timed samples, and draws them as a ribbon that
 * starts at the object. LateUpdate adds samples and Submit reads them back from newest to oldest,
 * taking width, colour and U from each one's age as a share of Lifetime.
 */
#include "engine/render/effects/trail_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/scene/time.h"

namespace Engine {

REGISTER_TYPE(TrailRenderer);

void TrailRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("Lifetime", Lifetime).Positive();
    fields.Optional("StartWidth", StartWidth).NotNegative();
    fields.Optional("EndWidth", EndWidth).NotNegative();
    fields.Optional("StartColor", StartColor);
    fields.Optional("EndColor", EndColor);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    const double now = Time::Precise(TimeKind::Scaled);
    // Twenty samples have 19 gaps, so this spacing lets the ring span a whole lifetime: 0.3 s
    // gives one about every 0.016 s.
    if (_count > 0 && now - Recent(0).Time < Lifetime / (MaxSamples - 1)) return;
    _samples[_count++ % MaxSamples] = {Position(), now};
}

void TrailRenderer::Submit(DrawList& list) {
    std::array<RibbonPoint, MaxSamples + 1> ribbon;
    size_t used = 0;
    Bounds box;
    const auto add = [&](Vec3 position, float age) {
        // Keeps AddRibbon's rule that neighbours may not coincide, as they would while the object
        // rests.
        if (used > 0 && Distance(position, ribbon[used - 1].Position) < MinRibbonStep) return;
        ribbon[used++] = {position, Lerp(StartWidth, EndWidth, age), age, Lerp(StartColor, EndColor, age)};
        box.Include(position);
    };

    add(Position(), 0);
    for (int i = 0; i < std::min<std::int64_t>(_count, MaxSamples); ++i) {
        const auto age = static_cast<float>(Time::Precise(TimeKind::Scaled) - Recent(i).Time) / Lifetime;
        if (age < 1) {
            add(Recent(i).Position, age);
            continue;
        }
        // U holds the age, so the tail ends where age 1 falls between two samples: for 0.9 and
        // 1.1, halfway.
        const RibbonPoint last = ribbon[used - 1];
        add(Lerp(last.Position, Recent(i).Position, InverseLerp(last.U, age, 1)), 1);
        break;
    }
    // A mitred corner lies up to a full width from its point, not half.
    const float margin = std::max(StartWidth, EndWidth);
    if (used < 2 || !list.IsVisible({box.Min - margin, box.Max + margin})) return;

    MeshData& mesh = list.Scratch();
    AddRibbon(mesh, std::span(ribbon).first(used), LineAlignment::View, list);
    list.AddGeometry({.Surface = &CurrentMaterial(), .Block = &Block(), .SortPosition = box.Center()}, mesh);
}

}  // namespace Engine
