// Everything on a canvas: plain colour, sprites and distance-field glyphs. Texture coordinates are in texels.
#include "Include/Common.glsl"

VARYING vec2 vTexel;
flat VARYING vec4 vTint;
// The kind of paint (0 plain, 1 sprite, 2 glyph), a glyph's growth and blur in texels, and the saturation.
flat VARYING vec4 vShading;

#ifdef VERTEX
void main() {
    vTexel = aUv;
    vTint = aTint;
    vShading = vec4(aNormal, aGloss);
    gl_Position = uWorldToClip * ObjectToWorld() * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;  // Alpha is multiplied in.
uniform sampler2D _Glyphs;

const float Spread = 6.0;  // DistanceField::Spread.
const float Sharpening = -0.5;  // In mipmap levels.
// Blending in sRGB makes light strokes look thin; this many pixels make up for it.
const float Weight = 0.1;

void main() {
    vec4 paint = texture(_MainTex, vTexel / vec2(textureSize(_MainTex, 0)), Sharpening);
    vec2 across = dFdx(vTexel), up = dFdy(vTexel);
    float texelsPerPixel = sqrt(0.5 * (dot(across, across) + dot(up, up)));

    if (vShading.x > 1.5) {
        float inside = (textureLod(_Glyphs, vTexel / vec2(textureSize(_Glyphs, 0)), 0.0).a * 2.0 - 1.0) * Spread;
        // The edge must fade out within the field, or a distant glyph would show its whole rectangle.
        float edgeWidth = min(max(texelsPerPixel, vShading.z), (Spread - vShading.y) / (0.5 + Weight));
        paint = vec4(Saturate((inside + vShading.y) / edgeWidth + 0.5 + Weight));
    } else if (vShading.x < 0.5) {
        paint = vec4(1.0);
    }

    vec3 color = min(paint.rgb * vTint.rgb, paint.a);
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, vShading.w);
    Output(vec4(color, paint.a) * Saturate(vTint.a));
}
#endif
