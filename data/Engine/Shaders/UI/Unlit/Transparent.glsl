// One flat colour, such as a fader's.
#include "Include/Common.glsl"

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vColor = aTint * ObjectColor();
    gl_Position = uWorldToClip * (ObjectToWorld() * vec4(aPosition, 1.0));
}
#endif

#ifdef FRAGMENT
void main() { Output(vColor); }
#endif
