/*
 * Decides the colours of the land. The constructor copies the named paints out of the style's
 * palette; PaintOf then chooses one for a whole piece by its middle, with chasm before pool, lane,
 * rock and open ground. Shade works on single corners afterwards, darkening hollows and adding the
 * light of the pools.
 */
#include "match/maps/ground_painter.h"

#include <span>

#include "match/maps/land_style.h"

namespace Quorvil {
namespace {

/// 0 before the profile's first step, and its size after the last.
std::size_t BandOf(std::span<const ProfileStep> profile, float at) {
    // Counts the steps at or below the value, so the profile must be in rising order. With steps
    // at 0.1 and 0.5, a value of 0.3 is in band 1 and 0.5 itself in band 2.
    return std::ranges::upper_bound(profile, at, {}, &ProfileStep::At) - profile.begin();
}

/// A paint of two colours is laid on in patches.
Paint Patched(Paint paint, float patch) {
    paint.Base = Lerp(paint.Base, paint.Top.value_or(paint.Base), glm::smoothstep(0.36f, 0.64f, patch));
    // OpenGround patches its paint before blending in the cliff, and PaintOf patches the result
    // again. Without the reset, that second pass would lay the top colour over the cliff.
    paint.Top.reset();
    return paint;
}

}  // namespace

GroundPainter::GroundPainter(const LandStyle& style) : _peakLine(style.PeakLine), _lamplight(style.Lamplight) {
    const Palette palette = style.Paints();
    const std::pair<const char*, Paint*> paints[] = {
        {"Ground", &_ground},   {"Track", &_track}, {"Lane", &_lane},   {"Bank", &_bank},
        {"Verge", &_verge},     {"Scree", &_scree}, {"Cliff", &_cliff}, {"Stratum", &_stratum},
        {"Plateau", &_plateau}, {"Peak", &_peak},   {"Shore", &_shore}, {"Pool", &_pool}};
    for (const auto& [name, paint] : paints) {
        const auto found = palette.find(name);
        // A missing paint stops construction, so the other methods can count on all of them.
        if (found == palette.end()) throw std::runtime_error(std::string("the palette has no ") + name);
        *paint = found->second;
    }
}

Paint GroundPainter::PaintOf(const LandPoint& middle, Vec3 normal, float grain) const {
    Paint paint = Patched(Choose(middle, normal), middle.Patch);
    paint.Base = (paint.Base * (1 + paint.Speckle * grain)).WithAlpha(1);
    return paint;
}

Paint GroundPainter::Choose(const LandPoint& middle, Vec3 normal) const {
    if (middle.Chasm > 0) return BandOf(LandProfiles::Chasm, middle.Chasm) % 2 ? _cliff : _stratum;
    if (middle.Pool > 0) return _shore;

    // The table needs an entry for every band, one more than the profile has steps. The null past
    // the last step passes the choice on to the rock, whose own null at band 0 passes it on to
    // open ground.
    const Paint* const lane[] = {&_track, &_lane, &_bank, &_verge, nullptr};
    if (const Paint* paint = lane[BandOf(LandProfiles::Lane, middle.Lane)]) return *paint;
    const Paint* const rock[] = {nullptr, &_scree, &_cliff, &_stratum, &_cliff, &_plateau, &_plateau};
    if (const Paint* paint = rock[BandOf(LandProfiles::Rock, middle.Rock)]) return *paint;
    return OpenGround(middle, normal);
}

Paint GroundPainter::OpenGround(const LandPoint& middle, Vec3 normal) const {
    // The patch makes the line ragged. With a line at 10, a height of 8 with patch 1 counts as
    // 10.4 and is peak, while 12 with patch 0 counts as 8.4 and is not.
    if (middle.Ground * (0.7f + 0.6f * middle.Patch) > _peakLine) return _peak;
    Paint paint = Patched(_ground, middle.Patch);
    // The share of cliff is 0 at a slope of about 22 degrees, where the normal's y is 0.93, and 1
    // at about 39 degrees, where it is 0.78.
    const float steepness = InverseLerp(0.93f, 0.78f, normal.y);
    paint.Base = Lerp(paint.Base, _cliff.Base, steepness);
    return paint;
}

Color GroundPainter::PoolColor(const LandPoint& point) const {
    const float shallowness = InverseLerp(0.28f, 0.06f, point.Pool);
    // Squaring keeps the top colour near the shore: halfway, at a depth of 0.17, it has a share of
    // only 0.25.
    return Lerp(_pool.Base, _pool.Top.value_or(_pool.Base), shallowness * shallowness);
}

void GroundPainter::Shade(Vertex& vertex, const LandPoint& point) const {
    const auto dip = [](float at, float middle, float reach) { return Clamp01(1 - std::abs(at - middle) / reach); };
    const float underBank = dip(point.Lane, LandProfiles::Lane[1].At, 0.1f);
    const float underCliff = dip(point.Rock, 0, 0.1f);
    const float inChasm = InverseLerp(0.02f, LandProfiles::Chasm.back().At, point.Chasm);
    // The bank and the cliff's foot each take at most a tenth, but the last chasm step leaves only
    // 0.15 of the tint.
    const float openness = (1 - 0.1f * underBank) * (1 - 0.1f * underCliff) * (1 - 0.85f * inChasm);
    vertex.Tint = (vertex.Tint * openness).WithAlpha(1);

    const float nearPool = InverseLerp(-0.3f, 0.12f, point.Pool);
    // Added after the darkening, so that hollows do not dim it. The light starts at a Pool value
    // of -0.3, before the water's edge.
    Illuminate(vertex, _pool.Base, nearPool * nearPool * _pool.Glow * _lamplight);
}

void Illuminate(Vertex& vertex, Color light, float amount) {
    constexpr float Dye = 0.6f;
    vertex.Tint = Lerp(vertex.Tint, light, amount * Dye);
    // Closes part of the gap to 1: a glow of 0.5 with an amount of 0.5 becomes 0.75. A glow
    // already above 1 is left as it is.
    vertex.Glow += std::max(1 - vertex.Glow, 0.0f) * amount;
}

}  // namespace Quorvil
