// Depth alone, as the sun sees it.
#include "Include/Common.glsl"
#include "Include/Dissolve.glsl"

#ifdef VERTEX
void main() {
    mat4 toWorld = ObjectToWorld();
    vec4 position = toWorld * vec4(aPosition, 1.0);
#ifdef CUT_AWAY
    PassDissolve(position.xyz, toWorld);
#endif
    gl_Position = uWorldToClip * position;
}
#endif

#ifdef FRAGMENT
void main() {
#ifdef CUT_AWAY
    CutAway();
#endif
}
#endif
