// Pseudo-random values from 0 to 1, without trigonometry, which differs from one graphics card to the next.
float Hash(vec3 cell) {
    cell = fract(cell * vec3(0.1379, 0.1171, 0.0937));
    cell += dot(cell, cell.yzx + 27.17);
    return fract((cell.x + cell.y) * cell.z);
}

float SmoothNoise(vec2 point) {
    vec2 cell = floor(point);
    vec2 blend = point - cell;
    blend = blend * blend * (3.0 - 2.0 * blend);
    vec4 corners = fract(vec4(cell, cell + 1.0) * vec4(0.1379, 0.1171, 0.1379, 0.1171)) * 41.0 + 7.3;
    corners *= corners;
    vec4 values = fract(corners.xzxz * corners.yyww * 0.00173);
    vec2 rows = mix(values.xz, values.yw, blend.x);
    return mix(rows.x, rows.y, blend.y);
}
