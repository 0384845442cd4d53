// Sun, sky, lamps and air, for surfaces that are lit.

vec3 AmbientLight(vec3 normal) {
    // Light that the sunlit ground throws back keeps the faces of a shaded side apart.
    float bounce = Saturate(-dot(normal.xz, uToSun.xz));
    return mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) + uSunLight * (bounce * 0.1);
}

vec3 SunLight(vec3 normal) {
    // Eased, so that a face which the sun only grazes is clearly brighter than one in shade.
    float facing = Saturate(dot(normal, uToSun));
    return uSunLight * (facing * (1.35 - 0.3 * facing));
}

vec3 ShadowCoordinates(vec3 position, vec3 normal) {
    return (uWorldToShadow * vec4(position + normal * uShadowOffset, 1.0)).xyz;
}

float Grazing(vec3 normal, vec3 toEye) {
    float grazing = 1.0 - Saturate(dot(normal, toEye));
    return grazing * grazing * grazing;
}

// How much of the sun a surface mirrors.
float Highlight(vec3 normal, vec3 toEye, float gloss) {
    float aligned = Saturate(dot(normal, normalize(toEye + uToSun)));
    float sharpness = 8.0 + 70.0 * gloss * gloss;
    float lobe = aligned / (sharpness - sharpness * aligned + aligned);
    return lobe * lobe * gloss * Saturate(dot(normal, uToSun) * 4.0);
}

// The sky's sheen along the edges of a polished surface.
vec3 Sheen(vec3 normal, vec3 toEye, float gloss) { return uSkyLight * (Grazing(normal, toEye) * gloss * 0.55); }

// Leaves ordinary colours as they were authored, rolls the bright ones off and lets the brightest burn to white.
vec3 ToneMap(vec3 light) {
    const float Knee = 0.65;
    light *= uExposure;
    light += max(max(light.r, max(light.g, light.b)) - 1.2, 0.0) * 0.12;
    vec3 over = max(light - Knee, 0.0);
    return ToDisplay(min(light, Knee) + over * (1.0 - Knee) / (over + (1.0 - Knee)));
}

#ifdef FRAGMENT
uniform highp sampler2DShadow uShadowMap;

// 1 in the sun and 0 in shadow.
float SunShare(vec3 at) {
#ifdef SOFT_SHADOWS
    vec3 step = vec3(1.1, 0.45, 0.0) * uShadowTexel;
    float share = 0.25 * (texture(uShadowMap, at + step) + texture(uShadowMap, at - step) +
                          texture(uShadowMap, at + vec3(-step.y, step.x, 0.0)) +
                          texture(uShadowMap, at + vec3(step.y, -step.x, 0.0)));
#else
    float share = texture(uShadowMap, at);
#endif
    vec3 fromMiddle = abs(at - 0.5);
    return max(share, Saturate(max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z)) * 25.0 - 11.5));
}

vec3 LampLight(vec3 position, vec3 normal) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < uPointLightCount; ++i) {
        vec3 toLamp = uPointPlaces[i].xyz - position;
        float squared = dot(toLamp, toLamp) + 1e-6;
        float reach = Saturate(1.0 - squared * uPointPlaces[i].w);
        float facing = Saturate(dot(normal, toLamp) * inversesqrt(squared) * 0.75 + 0.25);
        light += uPointLights[i].rgb * (reach * reach * facing);
    }
    return light;
}

// From linear light to the colour that reaches the eye.
vec3 ThroughAir(vec3 light, vec3 toEye, float range) { return mix(ToneMap(light), HazeColor(-toEye), HazeAt(range)); }
#endif
