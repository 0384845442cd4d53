// Particles, lines, trails and sprites. Blended as premultiplied, so one draw can both cover and glow.
#include "Include/Common.glsl"

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING float vCover;
#ifdef BEAM
VARYING vec2 vNoiseUv;
#endif

#ifdef VERTEX
uniform float _Additive;  // = 0
#ifdef BEAM
uniform vec4 _Noise_ST;  // = 1, 1, 0, 0
uniform float _NoiseSpeed;  // = 3
#endif

void main() {
    vec4 world = ObjectToWorld() * vec4(aPosition, 1.0);
    gl_Position = uWorldToClip * world;
    vUv = ObjectUv(aUv);
    vColor = aTint * ObjectColor();
    vColor.rgb *= ObjectEmission().a;
    vColor.a = Saturate(vColor.a) * (1.0 - HazeAmount(world.xyz));
    vCover = 1.0 - max(aGlow, _Additive);
#ifdef BEAM
    vNoiseUv = aUv * _Noise_ST.xy + _Noise_ST.zw - vec2(fract(uTime * _NoiseSpeed), 0.0);
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
#ifdef BEAM
uniform sampler2D _Noise;
#endif

void main() {
    vec4 picture = texture(_MainTex, vUv);
    vec4 color = picture * vColor;
#ifdef BEAM
    // The edges ripple, and the core burns white.
    float core = picture.a * picture.a * picture.a;
    color.a *= mix(texture(_Noise, vNoiseUv).r * 1.5, 1.0, core);
    color.rgb += core * 0.6;
#endif
    Output(vec4(color.rgb * color.a, color.a * vCover));
}
#endif
