// Fills a closed mesh to a height. The mesh's inside, seen through the cut, passes for the liquid's surface.
#include "Include/Common.glsl"

VARYING vec3 vLocal;
VARYING float vShade;

#ifdef VERTEX
void main() {
    mat4 toWorld = ObjectToWorld();
    vec4 position = toWorld * vec4(aPosition, 1.0);
    vLocal = aPosition;
    vShade = 0.85 + 0.15 * dot(WorldNormal(toWorld, aNormal), uToSun);
    gl_Position = uWorldToClip * position;
}
#endif

#ifdef FRAGMENT
uniform float _Height;      // 0 is empty and 1 is full.
uniform vec2 _Span;         // = -0.5 0.5
uniform vec4 _ColorSide;    // = 1 0.7 0.15 1
uniform vec4 _ColorInside;  // = 1 0.9 0.5 1

void main() {
    float level = (vLocal.y - _Span.x) / (_Span.y - _Span.x);
    float ripple = sin((vLocal.x * 4.0 + vLocal.z * 2.5) / (_Span.y - _Span.x) + uTime * 3.0) * 0.05 * _Height * (1.0 - _Height);
    if (_Height <= 0.0 || level > _Height + ripple + 0.001) discard;
    Output(vec4(gl_FrontFacing ? _ColorSide.rgb * vShade : _ColorInside.rgb, 1.0));
}
#endif
