// A health bar with a thinner shield bar above it, for each instance of a unit square in the XY plane.
#include "Include/Common.glsl"

VARYING vec2 vPlace;  // From 0 to 1 across the square.
flat VARYING vec2 vFill;

#ifdef VERTEX
const int MaxBars = 64;
uniform float _HealthValues[MaxBars];
uniform float _ShieldValues[MaxBars];
uniform float _DrawValues[MaxBars];
uniform float _Thickness;  // = 1.6

void main() {
    vPlace = aPosition.xy + 0.5;
    vFill = vec2(_HealthValues[gl_InstanceID], _ShieldValues[gl_InstanceID]);
    vec3 corner = aPosition * vec3(1.0, _Thickness, 1.0) * _DrawValues[gl_InstanceID];
    gl_Position = uWorldToClip * (ObjectToWorld() * vec4(corner, 1.0));
}
#endif

#ifdef FRAGMENT
uniform vec4 _HealthColor;  // = 1 0.95 0.6 1
uniform vec4 _HurtColor;    // = 1 0.25 0.15 1
uniform vec4 _ShieldColor;  // = 1 0.5 0.85 1
uniform vec4 _FrameColor;   // = 0.04 0.05 0.08 0.85

// How much of this pixel lies in the box.
float Inside(vec2 low, vec2 high) {
    vec2 pixel = fwidth(vPlace);
    vec2 cover = clamp((min(high, vPlace + pixel * 0.5) - max(low, vPlace - pixel * 0.5)) / pixel, 0.0, 1.0);
    return cover.x * cover.y;
}

void main() {
    const vec2 Border = vec2(0.035, 0.1);
    const float HealthTop = 0.62;
    vec2 ends = mix(vec2(Border.x), vec2(1.0 - Border.x), vFill);
    vec4 color = _FrameColor;
    vec4 health = mix(_HurtColor, _HealthColor, smoothstep(0.2, 0.7, vFill.x));
    color = mix(color, health, Inside(Border, vec2(ends.x, HealthTop - Border.y)));
    color = mix(color, _ShieldColor, Inside(vec2(Border.x, HealthTop), vec2(ends.y, 1.0 - Border.y)));
    color.a *= Inside(vec2(0.0), vec2(1.0, vFill.y > 0.0 ? 1.0 : HealthTop));
    Output(color);
}
#endif
