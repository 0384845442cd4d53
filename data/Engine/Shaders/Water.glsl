// A level sheet of water or lava. Its pattern is laid out in the world, so any mesh will do.
#include "Include/Common.glsl"
#include "Include/Lighting.glsl"
#include "Include/Noise.glsl"

VARYING vec3 vPosition;
VARYING vec4 vColor;
VARYING float vHeat;  // Lava cools to slag as its _EmissionPower falls from 1 to 0.

#ifdef VERTEX
void main() {
    vPosition = (ObjectToWorld() * vec4(aPosition, 1.0)).xyz;
    vColor = aTint * ObjectColor();
    vHeat = Saturate(ObjectEmission().a);
    gl_Position = uWorldToClip * vec4(vPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform vec4 _CrestColor;  // = 0.75 0.93 0.96 1
uniform float _WaveSize;   // = 0.5
uniform float _Flow;       // = 0.25
uniform float _Crust;      // How dark the plates that float between the crests are.
uniform float _Glow;       // 0 for water; from 1 up it shines by itself and mirrors nothing.

void main() {
    float range = distance(uEye, vPosition);
    vec3 toEye = (uEye - vPosition) / range;
    vec2 place = vPosition.xz / _WaveSize;
    float drift = uTime * _Flow;
    vec2 waves = vec2(SmoothNoise(place + drift * vec2(0.8, 0.3)),
                      SmoothNoise(mat2(1.1, 0.8, -0.8, 1.1) * place - drift * vec2(0.4, 0.9))) - 0.5;
    // Far away the pattern would only shimmer.
    float detail = 1.0 / (1.0 + range * range * 0.002 / _WaveSize);
    float fromCrest = abs(waves.x + waves.y * 0.8);
    float crest = smoothstep(0.09, 0.02, fromCrest) * detail;
    vec3 albedo = ToLinear(mix(vColor.rgb * (1.0 + (waves.x - waves.y) * 0.3 * detail), _CrestColor.rgb,
                               crest * _CrestColor.a));
    float plate = smoothstep(0.2, 0.2 + fwidth(fromCrest) * 1.5 + 0.004, fromCrest) * 0.6 + Saturate(fromCrest * 1.2);
    albedo *= 1.0 - _Crust * Saturate(plate) * detail;
    const float SlagShade = 0.08;
    albedo = mix(vec3(albedo.r * SlagShade), albedo, vHeat);

    const vec3 Up = vec3(0.0, 1.0, 0.0);
    vec3 normal = normalize(vec3(waves.x, 4.0 / detail, waves.y));
    float sunShare = SunShare(ShadowCoordinates(vPosition, Up));
    vec3 light = albedo * (AmbientLight(Up) + SunLight(Up) * sunShare);
    light = mix(light, ToLinear(mix(uZenith, uHorizon, 0.6)), Grazing(normal, toEye) * 0.6);
    light += uSunLight * (smoothstep(0.35, 0.6, Highlight(normal, toEye, 1.0)) * sunShare * 0.35);
    light = mix(light, albedo * _Glow, Saturate(_Glow) * vHeat);
    Output(vec4(ThroughAir(light, toEye, range), vColor.a));
}
#endif
