// What every shader starts with: the frame's values, the vertex format and the way out.
precision highp float;
precision highp int;

const int MaxPointLights = 6;

// Laid out like FrameUniforms in the engine. Lights are linear; colours of the sky are sRGB.
layout(std140) uniform Frame {
    mat4 uWorldToClip;
    mat4 uWorldToView;  // View space has +X right, +Y up and +Z ahead.
    mat4 uWorldToShadow;
    vec4 uViewTangents;  // Left, right, down, up.
    vec3 uEye;
    float uTime;  // Seconds of game time.
    vec3 uToSun;
    float uRealTime;
    vec3 uSunLight;
    float uShadowTexel;  // In texture coordinates.
    vec3 uSkyLight;
    float uShadowOffset;  // Metres along the normal that keep a face out of its own shadow.
    vec3 uGroundLight;
    float uExposure;
    vec3 uZenith;
    float uHazeStart;
    vec3 uHorizon;
    float uHazeDensity;
    vec3 uCloudColor;
    float uClouds;
    vec3 uSunGlow;
    float uSunSize;  // Radians.
    float uStars;
    int uPointLightCount;
    vec4 uPointPlaces[MaxPointLights];  // Position, and 1 / range squared.
    vec4 uPointLights[MaxPointLights];
};

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

// A gamma of 2 is close to sRGB, and the round trip is exact.
vec3 ToLinear(vec3 color) { return color * color; }
vec3 ToDisplay(vec3 light) { return sqrt(light); }

float HazeAt(float range) { return 1.0 - exp2(-max(range - uHazeStart, 0.0) * uHazeDensity); }
float HazeAmount(vec3 worldPosition) { return HazeAt(distance(worldPosition, uEye)); }

// The air is brighter towards the sun.
vec3 HazeColor(vec3 direction) {
    float towardsSun = dot(direction, uToSun) * 0.5 + 0.5;
    towardsSun *= towardsSun;
    towardsSun *= towardsSun;
    return uHorizon + uSunGlow * (towardsSun * towardsSun * 0.16);
}

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
layout(location = 4) in float aGlow;
layout(location = 5) in float aGloss;
layout(location = 6) in int aObject;

// The engine's ObjectTable: six texels for each object, 256 objects to a row.
uniform highp sampler2D uObjects;

vec4 ObjectTexel(int field) {
    int object = aObject + gl_InstanceID;
    return texelFetch(uObjects, ivec2((object & 255) * 6 + field, object >> 8), 0);
}

mat4 ObjectToWorld() { return transpose(mat4(ObjectTexel(0), ObjectTexel(1), ObjectTexel(2), vec4(0, 0, 0, 1))); }

// _Color.
vec4 ObjectColor() { return ObjectTexel(3); }

// _EmissionColor (black while the keyword for it is off) and _EmissionPower.
vec4 ObjectEmission() { return ObjectTexel(4); }

// Applies _MainTex_ST.
vec2 ObjectUv(vec2 uv) {
    vec4 placement = ObjectTexel(5);
    return uv * placement.xy + placement.zw;
}

// Right under uneven and mirroring scales too.
vec3 WorldNormal(mat4 toWorld, vec3 normal) {
    vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
    vec3 yz = cross(y, z);
    vec3 turned = yz * normal.x + cross(z, x) * normal.y + cross(x, y) * normal.z;
    return normalize(dot(x, yz) < 0.0 ? -turned : turned);
}
#endif

#ifdef FRAGMENT
#define VARYING in

layout(location = 0) out vec4 oColor;

// Takes sRGB, in which all blending is done as well.
void Output(vec4 color) {
#ifdef LINEAR_OUTPUT
    color.rgb = pow(max(color.rgb, 0.0), vec3(2.2));
#endif
    oColor = color;
}
#endif
