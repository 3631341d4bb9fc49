// GLSL ES 3.00 sources of the built-in shaders: lit/unlit instanced meshes, shadow depth, sky gradient,
// particle billboards and the UI. Engine internal.
#pragma once

namespace Engine::GlShaders {

// Instance attributes: model matrix in 3..6, colour 7, emission 8, params 9 (smoothness, receives shadows,
// unlit).
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in vec4 iParams;
uniform mat4 uViewProjection;
uniform mat4 uShadowViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vEmission;
out vec3 vParams;
out vec4 vShadow;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Dividing by the squared axis scales gives the inverse-transpose for rotation-and-scale matrices.
    vec3 s2 = vec3(dot(iModel0.xyz, iModel0.xyz), dot(iModel1.xyz, iModel1.xyz), dot(iModel2.xyz, iModel2.xyz));
    vNormal = mat3(model) * (aNormal / max(s2, vec3(1e-8)));
    vWorld = world.xyz;
    vColor = iColor;
    vEmission = iEmission.rgb;
    vParams = iParams.xyz;
    vShadow = uShadowViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vEmission;
in vec3 vParams;
in vec4 vShadow;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform int uShadows;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform float uShadowBias;
uniform sampler2DShadow uShadowMap;
uniform vec4 uFog;
uniform vec3 uFogColor;
out vec4 oColor;
const vec2 kTaps[12] = vec2[](
    vec2(-0.326, -0.406), vec2(-0.840, -0.074), vec2(-0.696, 0.457), vec2(-0.203, 0.621),
    vec2(0.962, -0.195), vec2(0.473, -0.480), vec2(0.519, 0.767), vec2(0.185, -0.893),
    vec2(0.507, 0.064), vec2(0.896, 0.412), vec2(-0.322, -0.933), vec2(-0.792, -0.598));
float ShadowFactor(float ndl) {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Grazing light needs more bias to keep surfaces from shadowing themselves.
    float slope = sqrt(max(1.0 - ndl * ndl, 0.0)) / max(ndl, 0.25);
    float bias = uShadowBias * (1.0 + slope);
    float sum = 0.0;
    for (int i = 0; i < 12; ++i) sum += texture(uShadowMap, vec3(p.xy + kTaps[i] * uShadowTexel * 2.5, p.z - bias));
    return sum / 12.0;
}
void main() {
    vec3 color = vColor.rgb;
    if (vParams.z < 0.5) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float ndl = dot(n, uToSun);
        float direct = max(ndl, 0.0);
        float shadow = 1.0;
        if (uShadows == 1 && vParams.y > 0.5 && direct > 0.0) shadow = mix(1.0, ShadowFactor(direct), uShadowStrength);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        vec3 toEye = normalize(uCameraPosition - vWorld);
        vec3 h = normalize(uToSun + toEye);
        float smoothness = vParams.x;
        float spec = pow(max(dot(n, h), 0.0), mix(8.0, 96.0, smoothness)) * smoothness * 0.5 * step(0.0, ndl);
        color = vColor.rgb * (ambient + uSunColor * direct * shadow) + uSunColor * spec * shadow;
    }
    color += vEmission;
    if (uFog.z > 0.5) {
        float f = clamp((distance(vWorld, uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 0.01), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    oColor = vec4(color, vColor.a);
}
)";

// Reads the model matrix from the same locations 3 to 6 as kMeshVertex and multiplies in the same
// order as its vShadow. The two must stay in step: if one transformed vertices differently, the
// stored depth would no longer match the depth that kMeshFragment compares with it.
inline constexpr const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uShadowViewProjection;
void main() {
    gl_Position = uShadowViewProjection * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
)";

// No colour output is needed, because the rasterizer writes the depth by itself. Nothing is
// discarded, so whatever is drawn with this casts the shadow of its whole triangles, whatever its
// alpha.
inline constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Builds one oversized triangle from gl_VertexID alone, so it reads no attributes and needs a draw
// of three vertices. The corners (-1,-1), (3,-1) and (-1,3) cover the whole screen after clipping,
// without the diagonal seam of a quad. Its z of 0 is in the middle of the depth range, not at the
// far plane, so draw order or depth state must keep the sky behind the scene.
inline constexpr const char* kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform float uExponent;
out vec4 oColor;
void main() {
    vec4 a = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, uExponent)) : mix(uHorizon, uBottom, pow(-dir.y, uExponent));
    oColor = vec4(c, 1.0);
}
)";

// Spreads the corner along uRight and uUp, so the quad faces the camera when these are the
// camera's axes. They also scale it, so they should be unit length. With size 2, corner (0.5, 0.5)
// moves one unit along each axis.
inline constexpr const char* kParticleVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = iPositionSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * iPositionSize.w;
    vCorner = aCorner;
    vColor = iColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// A soft particle is solid up to 0.25 from its centre and gone at 0.5; at 0.375 it has half its
// alpha. The blend state has to agree with uAdditive: the additive colour is already multiplied by
// alpha, so a source-alpha factor would apply it twice, while the other branch leaves the colour
// unmultiplied.
inline constexpr const char* kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
uniform int uSoft;
uniform int uAdditive;
out vec4 oColor;
void main() {
    float a = vColor.a * (uSoft == 1 ? 1.0 - smoothstep(0.25, 0.5, length(vCorner)) : 1.0);
    if (a <= 0.004) discard;
    oColor = uAdditive == 1 ? vec4(vColor.rgb * a, a) : vec4(vColor.rgb, a);
}
)";

// Maps 0..uScreen to -1..1, so positions must be in the same units as uScreen. On a 1280 by 720
// screen, (640, 180) becomes (0, -0.5). The y axis is not flipped here: y 0 lands on the bottom
// edge of the viewport.
inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With uAlphaOnly the red channel serves as coverage and the colour comes from the vertex alone. A
// one-channel texture samples as (r, 0, 0, 1), so the plain product would draw it as solid
// red-tinted quads.
inline constexpr const char* kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaOnly;
out vec4 oColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    oColor = uAlphaOnly == 1 ? vec4(vColor.rgb, vColor.a * t.r) : t * vColor;
}
)";

}  // namespace Engine::GlShaders
