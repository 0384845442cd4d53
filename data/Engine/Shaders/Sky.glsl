// One triangle that covers the view, behind everything else.
#include "Include/Common.glsl"
#include "Include/Noise.glsl"

VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
    vec2 corner = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2);
    vDirection = vec3(mix(uViewTangents.xz, uViewTangents.yw, corner), 1.0) * mat3(uWorldToView);
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
float Stars(vec3 direction) {
    const float CellsPerRadian = 60.0;
    vec3 cell = floor(direction * CellsPerRadian);
    float luck = Hash(cell);
    vec3 star = normalize(cell + 0.3 + 0.4 * fract(luck * vec3(17.0, 131.0, 719.0)));
    float brightness = Saturate(luck * 8.0 - 7.0);
    return brightness * Saturate(1.6 - distance(star, direction) * CellsPerRadian * 11.0);
}

// Flat banks with a crisp edge, a bright rim and a shaded belly. Alpha is their cover.
vec4 Clouds(vec3 direction, vec3 sky, float nearSun) {
    vec2 place = direction.xz / (direction.y + 0.16) * 2.1 + uRealTime * vec2(0.008, 0.003);
    float density = SmoothNoise(place) * 0.62 + SmoothNoise(mat2(1.9, 1.3, -1.3, 1.9) * place) * 0.28;
#ifdef FINE_SHADING
    density += SmoothNoise(mat2(4.1, -3.7, 3.7, 4.1) * place) * 0.1;
#else
    density += 0.05;
#endif
    float depth = density - mix(0.85, 0.25, uClouds);
    float belly = smoothstep(0.02, 0.16, depth);
    vec3 color = mix(uCloudColor + uSunGlow * (nearSun * 0.3), mix(uCloudColor, sky, 0.35) * 0.97, belly);
    return vec4(color, smoothstep(0.0, 0.012, depth) * smoothstep(0.02, 0.3, direction.y) * 0.9);
}

void main() {
    vec3 direction = normalize(vDirection);
    float low = 1.0 - Saturate(direction.y);
    float high = 1.0 - low * low * low;
    high *= Saturate(direction.y * 9.0) * 0.5 + 0.5;
    vec3 sky = mix(HazeColor(direction), uZenith, high);
    float aboveHaze = Saturate(direction.y * 14.0);

    float fromSun = distance(direction, uToSun);
    float nearSun = 1.0 / (1.0 + fromSun * fromSun * 30.0);
    if (uStars > 0.0) sky += Stars(direction) * uStars * high;
    sky += uSunGlow * (nearSun * 0.42 * aboveHaze);
    sky = mix(sky, min(uSunGlow + 0.6, 1.0), Saturate((uSunSize - fromSun) * 300.0) * aboveHaze);
    if (uClouds > 0.0 && direction.y > 0.0) {
        vec4 clouds = Clouds(direction, sky, nearSun);
        sky = mix(sky, clouds.rgb, clouds.a);
    }
    // Half a step of noise breaks up the bands of a smooth gradient.
    Output(vec4(sky + (Hash(gl_FragCoord.xyx) - 0.5) / 255.0, 1.0));
}
#endif
