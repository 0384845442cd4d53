// Builds an object up from the ground in small glowing blocks, and cuts spheres out of it.
// The engine defines DISSOLVING while _Dissolve is below 1, so whole objects pay for none of this.
#if defined(DISSOLVING) || defined(_DISSOLVEMASK_SPHERE)
#define CUT_AWAY
#include "Include/Noise.glsl"

uniform float _Dissolve;  // = 1
// The heights in the world of the sweep's last third. Without them it is measured from the object's origin.
uniform float _ClipBottom;
uniform float _ClipTop;
uniform vec4 _GlowColor;          // = 0.5 1.6 2.2 1
uniform vec4 _DissolveEdgeColor;  // Replaces _GlowColor unless it is clear.

VARYING vec4 vDissolvePlace;  // The position in the world, and the share of the sweep below it.

#ifdef VERTEX
void PassDissolve(vec3 position, mat4 toWorld) {
    const float DefaultSweep = 0.8;
    bool clipped = _ClipTop > _ClipBottom;
    float sweep = clipped ? 3.0 * (_ClipTop - _ClipBottom) : DefaultSweep;
    float base = clipped ? _ClipTop - sweep : toWorld[3].y;
    vDissolvePlace = vec4(position, (position.y - base) / sweep);
}
#endif

#ifdef FRAGMENT
#ifdef _DISSOLVEMASK_SPHERE
// A sphere of the material's wins over the global one in its slot. With an invert of 1 only the inside is kept.
uniform float _DissolveMaskInvert, _DissolveMaskInvert_Global;
uniform vec4 _DissolveMaskPosition, _DissolveMaskPosition_Global;
uniform vec4 _DissolveMask2Position, _DissolveMask2Position_Global;
uniform vec4 _DissolveMask3Position, _DissolveMask3Position_Global;
uniform vec4 _DissolveMask4Position, _DissolveMask4Position_Global;
uniform float _DissolveMaskRadius, _DissolveMaskRadius_Global;
uniform float _DissolveMask2Radius, _DissolveMask2Radius_Global;
uniform float _DissolveMask3Radius, _DissolveMask3Radius_Global;
uniform float _DissolveMask4Radius, _DissolveMask4Radius_Global;

const float NoSphere = 100.0;

float OutsideSphere(vec4 centre, float radius, vec4 globalCentre, float globalRadius) {
    vec4 sphere = radius > 0.0 ? vec4(centre.xyz, radius) : vec4(globalCentre.xyz, globalRadius);
    return sphere.w > 0.0 ? distance(vDissolvePlace.xyz, sphere.xyz) - sphere.w : NoSphere;
}

#define OUTSIDE(position, radius, globalPosition, globalRadius) \
    outside = min(outside, OutsideSphere(position, radius, globalPosition, globalRadius))

float MaskMargin() {
    float outside = NoSphere;
    OUTSIDE(_DissolveMaskPosition, _DissolveMaskRadius, _DissolveMaskPosition_Global, _DissolveMaskRadius_Global);
    OUTSIDE(_DissolveMask2Position, _DissolveMask2Radius, _DissolveMask2Position_Global, _DissolveMask2Radius_Global);
    OUTSIDE(_DissolveMask3Position, _DissolveMask3Radius, _DissolveMask3Position_Global, _DissolveMask3Radius_Global);
    OUTSIDE(_DissolveMask4Position, _DissolveMask4Radius, _DissolveMask4Position_Global, _DissolveMask4Radius_Global);
    float invert = _DissolveMaskInvert != 0.0 ? _DissolveMaskInvert : _DissolveMaskInvert_Global;
    return invert > 0.0 && outside < NoSphere ? -outside : outside;
}
#endif

// Discards what is gone, and returns the light of the edge.
vec3 CutAway() {
    const float BlocksPerMetre = 45.0;
    const float Edge = 0.09;
    float ragged = Hash(floor(vDissolvePlace.xyz * BlocksPerMetre + 0.37));
    float appearsAt = Saturate(vDissolvePlace.w) * 0.84 + ragged * 0.16;
    float margin = _Dissolve * (1.0 + Edge) - appearsAt;
#ifdef _DISSOLVEMASK_SPHERE
    margin = min(margin, MaskMargin() * 2.0);
#endif
    if (margin <= 0.0) discard;
    vec3 glow = _DissolveEdgeColor.a > 0.0 ? _DissolveEdgeColor.rgb * 2.0 : _GlowColor.rgb;
    return glow * Saturate(1.5 - 1.5 * margin / Edge);
}
#endif
#endif
