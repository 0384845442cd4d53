// A picture on the ground. The projector supplies the ground's own triangles, already cut to the picture's edges.
#include "Include/Common.glsl"

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
const float Lift = 0.002;  // Metres; the cut triangles do not round to exactly the ground's depth.

void main() {
    gl_Position = uWorldToClip * vec4(aPosition + vec3(0.0, Lift, 0.0), 1.0);
    vUv = aUv;
    vColor = aTint * ObjectColor();
}
#endif

#ifdef FRAGMENT
uniform sampler2D _ShadowTex;
uniform float _Additive;  // = 0

void main() {
    vec4 color = texture(_ShadowTex, vUv) * vColor;
    Output(vec4(color.rgb * color.a, color.a * (1.0 - _Additive)));
}
#endif
