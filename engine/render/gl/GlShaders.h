#pragma once
// The renderer's two programs: lit surfaces, and depth alone for the shadow map.
// Attribute locations match GlMesh.

namespace engine::shaders {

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
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    gl_Position = uWorldToClip * world;
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    vec3 n = normalize(vNormal);
    vShadow = uShadowMatrix * (world + vec4(n * uShadowNormalOffset, 0.0));
}
)";

inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;
uniform vec4 uColor;
uniform sampler2D uMainTexture;
uniform bool uEmission;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uShadowMode;  // 0 none, 1 hard, 2 soft
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

float sunlit() {
    if (uShadowMode == 0) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    if (uShadowMode == 1) return texture(uShadowMap, p);
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel * 1.5, p.z));
    return sum / 9.0;
}

void main() {
    vec4 albedo = uColor * vColor * texture(uMainTexture, vUv);
    if (uEmission) {
        fragColor = albedo;
        return;
    }
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, uToLight), 0.0);
    float light = mix(1.0, sunlit(), uShadowStrength);
    fragColor = vec4(albedo.rgb * (uAmbient + uLightColor * diffuse * light), albedo.a);
}
)";

inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uWorldToClip;
void main() {
    gl_Position = uWorldToClip * aModel * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

}  // namespace engine::shaders
