/*
 * GLSL sources as string constants, to be compiled in vertex and fragment pairs. The lit, sky and
 * glow fragment sources have no #version line, so each must be joined behind a text that starts
 * with one; the lit and sky ones also call functions of kCommon and need it in front. The depth
 * pair is complete as it stands. Lit and sky colours stay linear until their last line, where
 * toDisplay() encodes them, so new light terms belong before that call.
 */
#pragma once
// The renderer's programs: lit surfaces, the sky, lamp halos, and depth alone for the
// shadow map. Attribute locations match GlMesh. Lighting happens in linear light;
// colours come in as authored (sRGB) and leave tone-mapped and gamma-encoded.

namespace engine::shaders {

// Shared by the lit surfaces and the sky, so the haze on far ground is the sky behind it.
inline constexpr const char* kCommon = R"(#version 330 core
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uZenith;
uniform vec3 uHorizon;

vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }

// Straight up to a soft shoulder: colours below 0.8 stay as lit, brighter ones roll off
// towards white instead of clipping.
vec3 toneMap(vec3 x) {
    vec3 over = max(x - 0.8, vec3(0.0));
    return min(x, vec3(0.8)) + 0.2 * (1.0 - exp(-over / 0.2));
}
vec3 toDisplay(vec3 linear) { return pow(toneMap(linear), vec3(1.0 / 2.2)); }

// The sky's colour along `dir`, without the sun disc and clouds; below the horizon the
// haze stays the horizon's colour, so the land fades into it.
vec3 skyColour(vec3 dir) {
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 c = mix(uHorizon, uZenith, pow(up, 0.45));
    float toSun = max(dot(dir, uToLight), 0.0);
    c += uLightColor * (0.12 * pow(toSun, 6.0) + 0.25 * pow(toSun, 48.0));
    return c;
}
)";

// Places each instance's vertex and passes on what the lit fragment shader needs. Only the shadow
// lookup is pushed along the normal; gl_Position uses the true position, so the surface itself
// does not move. The normal is normalised first so that the offset keeps its length when the
// instance is scaled, and it is added with w = 0 to leave the position's w alone. vNormal goes out
// unnormalised, since interpolation would shorten it anyway and lit() normalises per pixel.
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
uniform mat4 uWorldToClip;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;  // metres: lifts the lookup off the surface, against acne
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow;
out vec3 vWorld;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    gl_Position = uWorldToClip * world;
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    vWorld = world.xyz;
    vec3 n = normalize(vNormal);
    vShadow = uShadowMatrix * (world + vec4(n * uShadowNormalOffset, 0.0));
}
)";

inline constexpr const char* kLitFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;
in vec3 vWorld;
uniform vec4 uColor;
uniform sampler2D uMainTexture;
uniform vec2 uUvScale;
uniform bool uEmission;
uniform vec3 uAmbient;        // from the sky, onto faces pointing up
uniform vec3 uGroundAmbient;  // bounced from the ground, onto faces pointing down
uniform vec4 uFinish;         // highlight strength, shininess, sky reflection, metal
uniform vec3 uEye;
uniform bool uFog;
uniform float uFogEnd;
uniform int uShadowMode;  // 0 none, 1 hard, 2 soft
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

// A rotated disc of taps: soft edges without the grid pattern of a box filter.
const vec2 kTaps[8] = vec2[](vec2(-0.61, 0.34), vec2(0.20, 0.86), vec2(0.79, 0.21), vec2(0.47, -0.66),
                             vec2(-0.26, -0.81), vec2(-0.93, -0.25), vec2(0.02, 0.08), vec2(-0.30, 0.55));

float sunlit() {
    if (uShadowMode == 0) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    if (uShadowMode == 1) return texture(uShadowMap, p);
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float sum = 0.0;
    for (int i = 0; i < 8; ++i) sum += texture(uShadowMap, vec3(p.xy + kTaps[i] * texel * 1.6, p.z));
    return sum / 8.0;
}

void lit(vec3 albedo, vec3 v, out vec3 colour, inout float alpha) {
    vec3 n = normalize(vNormal);
    float light = mix(1.0, sunlit(), uShadowStrength);
    float diffuse = max(dot(n, uToLight), 0.0);
    vec3 ambient = mix(uGroundAmbient, uAmbient, n.y * 0.5 + 0.5);
    float metal = uFinish.w;
    colour = albedo * (1.0 - metal * 0.8) * (ambient + uLightColor * diffuse * light);
    if (uFinish.x > 0.0) {
        vec3 h = normalize(uToLight + v);
        float shininess = uFinish.y;
        float highlight = pow(max(dot(n, h), 0.0), shininess) * (shininess + 8.0) / 25.0;
        vec3 tint = mix(vec3(1.0), albedo, metal);
        colour += tint * uLightColor * highlight * uFinish.x * diffuse * light;
        float fresnel = 0.04 + 0.96 * pow(1.0 - max(dot(n, v), 0.0), 5.0);
        float mirror = uFinish.z * mix(fresnel, 1.0, metal);
        colour += tint * skyColour(reflect(-v, n)) * mirror * mix(0.6, 1.0, light);
        alpha = min(1.0, alpha + fresnel * (1.0 - alpha));
    }
}

void main() {
    vec4 authored = uColor * vColor * texture(uMainTexture, vUv * uUvScale);
    vec3 albedo = toLinear(authored.rgb);
    vec3 toEye = uEye - vWorld;
    float distance = length(toEye);
    vec3 v = toEye / max(distance, 1e-4);
    vec3 colour = vec3(0.0);
    float alpha = authored.a;
    // Lamps read brighter than any lit surface, so they stand out even in the sun.
    if (uEmission) colour = albedo * 1.6;
    else lit(albedo, v, colour, alpha);
    if (uFog) {
        // A little air in front of everything, then the haze closes in towards the end.
        float t = distance / uFogEnd;
        float haze = max(0.18 * t, smoothstep(0.3, 1.0, t));
        vec3 along = -v;
        along.y = min(along.y, 0.02);  // the sky low over the horizon, not above the fogged thing
        colour = mix(colour, skyColour(normalize(along)), haze);
    }
    fragColor = vec4(toDisplay(colour), alpha);
}
)";

// A triangle covering the view at the far plane; the sky fills what nothing else drew.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uClipToWorld;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    vec4 nearPoint = uClipToWorld * vec4(corner, -1.0, 1.0);
    vec4 farPoint = uClipToWorld * vec4(corner, 1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
}
)";

// Draws sky, clouds and sun for one view direction. Four octaves weigh 0.5, 0.25, 0.125 and
// 0.0625, so density stays below 0.94. With uCloudCover 0 the threshold starts at 1.0 and no cloud
// appears; with 0.5 clouds build between 0.5 and 0.85. The 0.12 added to dir.y keeps the division
// finite at the horizon. The step towards the sun uses two octaves to get the coarse shape
// cheaply. Full cover hides 85% of the disc, and a uSunDisc nearer 1 makes the disc smaller.
inline constexpr const char* kSkyFragment = R"(
in vec3 vDirection;
uniform float uSunDisc;  // cosine of the disc's angular radius
uniform float uCloudCover;
out vec4 fragColor;

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1, 0)), u.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), u.x), u.y);
}
float clouds(vec2 p, int octaves) {
    float sum = 0.0, amplitude = 0.5;
    for (int i = 0; i < octaves; ++i) {
        sum += noise(p) * amplitude;
        p = p * 2.03 + vec2(17.3, 5.1);
        amplitude *= 0.5;
    }
    return sum;
}

void main() {
    vec3 dir = normalize(vDirection);
    vec3 colour = skyColour(dir);
    float toSun = dot(dir, uToLight);
    if (dir.y > 0.0) {
        // Clouds on a flat layer overhead, thinning into the haze near the horizon.
        vec2 onLayer = dir.xz / (dir.y + 0.12) * 1.4;
        float density = clouds(onLayer, 4);
        float cover = smoothstep(1.0 - uCloudCover, 1.15 - uCloudCover * 0.6, density);
        // Lit on the sun's side: the coarse shape a step towards the sun is thinner.
        float lit = 0.75 + 0.25 * clamp((density - clouds(onLayer + uToLight.xz * 0.08, 2)) * 6.0 + 0.5, 0.0, 1.0);
        vec3 cloud = mix(uHorizon * 0.9, vec3(1.0), 0.6) * lit + uLightColor * 0.15 * pow(max(toSun, 0.0), 8.0);
        colour = mix(colour, cloud, cover * smoothstep(0.0, 0.18, dir.y));
        float disc = smoothstep(uSunDisc - 0.00002, uSunDisc + 0.00002, toSun) * (1.0 - cover * 0.85);
        colour += uLightColor * disc * 6.0;
    }
    fragColor = vec4(toDisplay(colour), 1.0);
}
)";

// Camera-facing squares over lit lamps, added onto the picture.
inline constexpr const char* kGlowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 4) in mat4 aModel;
uniform mat4 uWorldToClip;
out vec2 vOffset;
void main() {
    gl_Position = uWorldToClip * aModel * vec4(aPosition, 1.0);
    vOffset = aUv * 2.0 - 1.0;
}
)";

// The glow is 0.85 of the tint at the centre, about 8% of that at r2 = 0.5, and exactly zero from
// r2 = 1. The corners reach r2 = 2, so without the smoothstep cut the square's outline could show.
// Black adds nothing under additive blending, so the rest of the square leaves the picture as it
// was.
inline constexpr const char* kGlowFragment = R"(
in vec2 vOffset;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    float r2 = dot(vOffset, vOffset);
    float falloff = exp(-r2 * 5.0) * (1.0 - smoothstep(0.7, 1.0, r2));
    fragColor = vec4(pow(uColor.rgb, vec3(0.9)) * falloff * 0.85, 1.0);
}
)";

// Reads just the position and the model matrix, at the same locations as the lit shader, so a
// GlMesh vertex array works here without rewiring.
inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uWorldToClip;
void main() {
    gl_Position = uWorldToClip * aModel * vec4(aPosition, 1.0);
}
)";

// Writes no colour; the rasteriser stores depth by itself. The empty main() is still needed
// because GlProgram::build() compiles and links both stages.
inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

}  // namespace engine::shaders
