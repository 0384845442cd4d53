// Solid things. A model's faces are flat, so the light is worked out at its corners and the pixels add little more
// than shadow and haze.
#include "Include/Common.glsl"
#include "Include/Lighting.glsl"
#include "Include/Dissolve.glsl"

VARYING vec4 vShadeLight;  // What the surface gives off in shadow, and its opacity.
VARYING vec3 vSunLight;    // What the sun adds to that.
VARYING vec3 vToEye;
VARYING vec3 vShadow;
#ifdef FINE_SHADING
VARYING vec3 vNormal;
VARYING vec4 vFinish;  // Albedo and gloss.
#endif
#ifdef HAS_MainTex
VARYING vec2 vUv;
uniform sampler2D _MainTex;
#endif

// Metal tints what it mirrors.
vec3 MirrorTint(vec3 albedo) { return albedo * 0.7 + 0.22; }

#ifdef VERTEX
void main() {
    mat4 toWorld = ObjectToWorld();
    vec3 position = (toWorld * vec4(aPosition, 1.0)).xyz;
    vec3 normal = WorldNormal(toWorld, aNormal);
    vec4 color = aTint * ObjectColor();
    vec4 emission = ObjectEmission();
    vec3 glow = ToLinear(emission.rgb) * (emission.a * aGlow);
    vec3 albedo = ToLinear(color.rgb);
    // A lamp looks the same by day and by night.
    vec3 reflected = albedo * (1.0 - 0.75 * Saturate(max(glow.r, max(glow.g, glow.b))));

    vShadeLight = vec4(reflected * AmbientLight(normal) + albedo * glow, color.a);
    vSunLight = reflected * SunLight(normal);
    vToEye = uEye - position;
    vShadow = ShadowCoordinates(position, normal);
#ifdef FINE_SHADING
    vNormal = normal;
    vFinish = vec4(reflected, aGloss);
#else
    vShadeLight.rgb += MirrorTint(albedo) * Sheen(normal, normalize(vToEye), aGloss);
    vSunLight += MirrorTint(albedo) * uSunLight * Highlight(normal, normalize(vToEye), aGloss);
#endif
#ifdef HAS_MainTex
    vUv = ObjectUv(aUv);
#endif
#ifdef CUT_AWAY
    PassDissolve(position, toWorld);
#endif
    gl_Position = uWorldToClip * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    float range = length(vToEye);
    vec3 toEye = vToEye / range;
    float sunShare = SunShare(vShadow);
    // Anti-aliasing may shade a sliver from outside its corners, where these run negative.
    vec3 light = max(vShadeLight.rgb + vSunLight * sunShare, 0.0);
    float alpha = vShadeLight.a;
#ifdef FINE_SHADING
    vec3 normal = normalize(vNormal);
    vec4 finish = clamp(vFinish, 0.0, 1.0);
    vec3 mirrored = Sheen(normal, toEye, finish.a) + uSunLight * (Highlight(normal, toEye, finish.a) * sunShare);
    light += MirrorTint(finish.rgb) * mirrored + finish.rgb * LampLight(uEye - vToEye, normal);
    // Glass turns to a mirror at its edges.
    alpha = Saturate(alpha + alpha * Grazing(normal, toEye) * finish.a * 5.0);
#endif
#ifdef HAS_MainTex
    vec4 texel = texture(_MainTex, vUv);
    light *= ToLinear(texel.rgb);
    alpha *= texel.a;
#endif
#ifdef CUT_AWAY
    light += CutAway();
#endif
    Output(vec4(ThroughAir(light, toEye, range), alpha));
}
#endif
