// Things that shine by themselves: beams, rings, icons, holograms.
#include "Include/Common.glsl"

VARYING vec4 vColor;
VARYING vec4 vUv;  // Placed for the main texture, and as the mesh has it.

#ifdef VERTEX
uniform vec4 _MainColor;  // = 1 1 1 1
uniform float _Haze;      // How much the thing fades with distance, as scenery should.

void main() {
    vec4 position = ObjectToWorld() * vec4(aPosition, 1.0);
    vec4 emission = ObjectEmission();
    vColor = aTint * ObjectColor() * _MainColor;
    vColor.rgb *= emission.rgb * emission.a;
    vColor.a *= 1.0 - _Haze * HazeAmount(position.xyz);
    vUv = vec4(ObjectUv(aUv), aUv);
    gl_Position = uWorldToClip * position;
}
#endif

#ifdef FRAGMENT
// The visible share, wiped in from the bottom of the texture: 0 hides all.
uniform float _Cutoff;  // = 1
#ifdef HAS_MainTex
uniform sampler2D _MainTex;
#endif
#ifdef HAS_Noise
uniform sampler2D _Noise;
uniform vec4 _Noise_ST;      // = 1 1 0 0
uniform float _NoiseScroll;  // Repeats a second, along the first axis.
#endif

void main() {
    vec4 color = vColor;
#ifdef HAS_MainTex
    color *= texture(_MainTex, vUv.xy);
#endif
#ifdef HAS_Noise
    vec4 noise = texture(_Noise, vUv.zw * _Noise_ST.xy + _Noise_ST.zw - vec2(fract(uTime * _NoiseScroll), 0.0));
    color.a *= noise.r * noise.a;
#endif
    color.a *= Saturate(_Cutoff * 2.0 - Saturate(vUv.w));
    color.rgb += max(max(color.r, max(color.g, color.b)) - 1.0, 0.0) * 0.2;
    Output(color);
}
#endif
