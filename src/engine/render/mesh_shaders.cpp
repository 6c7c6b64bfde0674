/*
 * Holds the shaders for meshes, their shadows, the sky, edge smoothing and effects on flat
 * pictures, and repeats the lit shading on the CPU. The mesh shaders are joined from shared pieces
 * of text: a vertex stage places and tints each corner, Surface finds the colour and drops pixels,
 * the shader's own main lights it, and Put adds glow and fog and writes the result. Shadows take
 * three steps: `shadow` writes depths, `shadow_blur` turns them into cover and depth moments, and
 * Sunlit reads those back.
 */
#include "engine/render/mesh_shaders.h"

#include "engine/render/material.h"

// Every feature is behind a keyword: a software rasteriser pays for each line at each pixel, taken or not.
namespace dawdle {
namespace {

// Each instance brings the three rows of its matrix, with the translation in their w, so a dot
// product with (position, 1) gives one world coordinate. The shadow pass shares this text, so
// shadows are cast from the same places that are drawn.
const std::string kPlacing = R"(
layout(location = 0) in vec3 position;
layout(location = 4) in vec4 rowX;
layout(location = 5) in vec4 rowY;
layout(location = 6) in vec4 rowZ;
uniform mat4 shadowFromWorld;
vec4 Placed() {
    vec4 own = vec4(position, 1.0);
    return vec4(dot(rowX, own), dot(rowY, own), dot(rowZ, own), 1.0);
}
)";

// The cross products of the rows keep normals at right angles to a stretched surface: at a scale
// of (2, 1, 1) the normal (1, 1, 0) turns towards (1, 2, 0). They also change sign in a mirroring
// matrix, which `handedness` can undo. With TINT_WHITE, only nearly white corners take the
// instance's colour, though its alpha counts for all. An `eye.w` of 0 makes `toEye` one fixed
// direction, and 1 makes it run from the point to the eye.
const std::string kVertex = kPlacing + R"(
layout(location = 1) in vec3 ownNormal;
layout(location = 2) in vec2 ownUv;
layout(location = 3) in vec4 ownColor;
layout(location = 7) in vec4 instanceTint;
uniform mat4 viewProjection, view;
uniform vec4 eye, tiling;
uniform vec3 toLight;
uniform float shadowTexel, handedness;
out vec4 tint;
out vec3 normal, toEye, local, shadowPlace;
out vec2 uv;
out float depth;
void main() {
    vec4 world = Placed();
    gl_Position = viewProjection * world;
    normal = handedness * normalize(vec3(dot(cross(rowY.xyz, rowZ.xyz), ownNormal),
                                         dot(cross(rowZ.xyz, rowX.xyz), ownNormal),
                                         dot(cross(rowX.xyz, rowY.xyz), ownNormal)));
    tint = ownColor * instanceTint;
#ifdef TINT_WHITE
    if (ownColor.r + ownColor.g + ownColor.b < 2.99) tint.rgb = ownColor.rgb;
#endif
    toEye = eye.xyz - world.xyz * eye.w;
    local = position;
    uv = ownUv * tiling.xy + tiling.zw;
    depth = (view * world).z;
    // Lifted off the surface, lest it shadow itself.
    shadowPlace = (shadowFromWorld * vec4(world.xyz + (normal * 0.4 + toLight * 0.3) * shadowTexel, 1.0)).xyz;
}
)";

/// Soft blotches from 0 to 1, which decide what dissolves first.
const std::string kBlotches = R"(
float Blotches(vec3 p) {
    vec3 wave = sin(p * 11.0 + 2.0 * sin(p.yzx * 7.0 + 1.3) + sin(p.zxy * 17.0));
    return 0.5 + 0.16 * (wave.x + wave.y + wave.z);
}
)";

// Surface works in straight alpha and Put writes premultiplied, so shine is added after the
// multiplication and fog is scaled by the alpha. Pictures are read as premultiplied: SEE_THROUGH
// and CUT_OUT divide by the alpha, and the plain case lays the picture over white. Blotches stays
// within 0.02 and 0.98, so a `_Level` of 0 dissolves nothing and 1 everything. SCREEN_DOOR at
// alpha 0.5 keeps the cells ordered 0 to 7, which is 8 pixels of 16.
const std::string kSurface = kBlotches + R"(
in vec4 tint;
in vec3 normal, toEye, local, shadowPlace;
in vec2 uv;
in float depth;
out vec4 result;
uniform sampler2D picture;
uniform vec3 fogColor;
uniform vec2 fogRange;
uniform float grain, _CutOff, _Cutoff, _Level, _Strength;

// Straight alpha.
vec4 Surface() {
    vec4 base = tint;
#ifdef PICTURE
    vec4 texel = texture(picture, uv);
  #ifdef SEE_THROUGH
    base *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
  #elif defined(CUT_OUT)
    if (texel.a < 0.5) discard;
    base.rgb *= texel.rgb / texel.a;
  #else
    base.rgb *= texel.rgb + (1.0 - texel.a);
  #endif
#endif
#ifdef GRAIN
    vec3 p = local * grain;
    float ring = length(p.yz + vec2(9.0, 5.0)) + 0.22 * sin(p.x * 0.31 + p.z * 0.7 + p.y * 0.5);
    float lines = (sin(ring * 6.3) * 0.5 + sin(ring * 15.1 + p.x * 0.2) * 0.3) / (1.0 + 6.0 * fwidth(ring));
    base.rgb *= 0.96 + (lines + 0.4 * sin(ring * 1.7)) * vec3(0.06, 0.085, 0.12);
#endif
#ifdef CUT_OFF
    if (uv.x >= 1.0 - max(_CutOff, _Cutoff) && max(_CutOff, _Cutoff) > 0.0) discard;
#endif
#ifdef DISSOLVE
    if (Blotches(local) < _Level) discard;
#endif
#ifdef SCREEN_DOOR
    // Keeps as large a share of the pixels as the alpha, spread evenly: see-through without sorting, so a mesh whose
    // parts overlap shows only its nearest surface.
    const float kOrder[16] = float[16](0., 8., 2., 10., 12., 4., 14., 6., 3., 11., 1., 9., 15., 7., 13., 5.);
    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    if ((kOrder[cell.y * 4 + cell.x] + 0.5) / 16.0 >= base.a) discard;
    base.a = 1.0;
#endif
    return base;
}

vec3 Normal() {
#ifdef TWO_SIDED
    return normalize(gl_FrontFacing ? normal : -normal);
#else
    return normalize(normal);
#endif
}

// `shine` is light off the surface, which shows on glass however clear it is.
void Put(vec4 color, vec3 shine) {
#ifdef GLOW
    float edge = 1.0 - abs(dot(Normal(), normalize(toEye)));
    shine += (tint.rgb + 0.25) * (_Strength * (0.07 + 0.2 * edge * edge));
#endif
#ifndef SEE_THROUGH
    color.a = 1.0;
#endif
    result = vec4(color.rgb * color.a + shine, color.a);
#ifdef FOG
    float fog = clamp((depth - fogRange.x) * fogRange.y, 0.0, 1.0);
    result.rgb = mix(result.rgb, fogColor * result.a, fog * (2.0 - fog));
#endif
}
)";

// The map's y and z hold the mean depth and the spread already multiplied by the cover, as the UP
// step leaves them, so filtering weighs them rightly and the cover cancels out in `behind`. With
// full cover, mean 0.5 and spread 0.01, a point at 0.512 is 0.012 / 0.012 = 1 spread behind, hence
// 0.8 shaded before the fades. Shadows fade out towards the depth `shadowRange.x`.
const std::string kSunlit = R"(
uniform highp sampler2D shadowMap;
uniform vec2 shadowLimit;
uniform vec3 shadowRange;
float Sunlit() {
#ifdef SHADOWS
    vec3 cover = texture(shadowMap, min(shadowPlace.xy, shadowLimit)).xyz;
    // How far the point lies behind the mean depth of the cover, counted in spreads.
    float behind = (shadowPlace.z * cover.x - cover.y) / (cover.z + 0.002 * cover.x + 1e-6);
    return 1.0 - cover.x * clamp(behind * 0.8, 0.0, 1.0) * shadowRange.z * clamp((shadowRange.x - depth) * shadowRange.y, 0.0, 1.0);
#else
    return 1.0;
#endif
}
)";

// ShadeLit below does the same sums.
const Shader lit{"lit", kVertex, kSurface + kSunlit + R"(
uniform vec3 toLight, keyLight, skyFill, groundFill, finish;
uniform float metal;
void main() {
    vec4 base = Surface();
    vec3 n = Normal();
    float key = clamp(dot(n, toLight) * 0.87 + 0.13, 0.0, 1.0) * Sunlit();
    vec3 light = mix(groundFill, skyFill, n.y * 0.5 + 0.5) + keyLight * key;
    // Shade deepens a colour instead of greying it.
    vec3 color = base.rgb * light * mix(0.8 + 0.22 * base.rgb, vec3(1.0), key);
    vec3 shine = vec3(0.0);
#ifndef MATTE
    vec3 v = normalize(toEye);
    float facing = clamp(dot(n, v), 0.0, 1.0), edge = (1.0 - facing) * (1.0 - facing);
    float aim = max(dot(n, normalize(v + toLight)), 0.0);
    float spot = aim / (finish.y - finish.y * aim + aim);
    shine = (keyLight + 0.55) * (finish.x * spot * spot * min(key * 2.0, 1.0)) + skyFill * (finish.z * edge * (1.0 - facing));
  #ifdef METAL
    vec3 r = n * (2.0 * facing) - v;
    float skyline = (r.y + 0.45) * 5.0;
    float bands = 0.81 + 0.1 * r.y - 0.25 / (1.0 + skyline * skyline) + 0.2 * sin(dot(r, toLight) * 3.6 + 4.6);
    color = mix(color, base.rgb * mix(base.rgb, vec3(1.0), min(bands, 1.0)) * bands * (0.92 + 0.15 * key), metal);
  #endif
  #ifdef SEE_THROUGH
    shine *= min(base.a * 5.0, 1.0);
    // Glass seen edge-on covers a little more of what lies behind, but only a share of what it lets through: scaling
    // the alpha instead made a tinted pane seen from a low camera as solid as paint.
    base.a = mix(base.a, 1.0, min(finish.z * edge, 1.0) * 0.5);
  #endif
#endif
    Put(vec4(color, base.a), shine);
}
)"};

// Skips only the lighting; cut-outs, dissolving, glow and fog still apply.
const Shader unlit{"unlit", kVertex, kSurface + R"(
void main() { Put(Surface(), vec3(0.0)); }
)"};

const Shader matcap{"matcap", kVertex, kSurface + R"(
uniform sampler2D _MatCap;
uniform mat4 view;
void main() {
    vec4 base = Surface();
    vec3 ball = texture(_MatCap, (mat3(view) * Normal()).xy * 0.485 + 0.5).rgb;
    // What is pure white in the picture is a highlight, and takes no tint.
    float highlight = 0.8 * smoothstep(0.95, 1.0, min(ball.r, min(ball.g, ball.b)));
    Put(vec4(ball * mix(base.rgb, vec3(1.0), highlight), base.a), vec3(0.0));
}
)"};

/// Shows only the shadows that fall on it, over whatever is behind.
const Shader shadowCatcher{"shadow_catcher", kVertex, kSurface + kSunlit + R"(
void main() { Put(vec4(tint.rgb, tint.a * (1.0 - Sunlit())), vec3(0.0)); }
)"};

// `shadowFromWorld` gives places from 0 to 1, as Sunlit needs for its lookup, so they are
// stretched to -1 to 1 for drawing. The pixel stage is empty because only depth is wanted.
const Shader shadow{"shadow", kPlacing + R"(
void main() { gl_Position = vec4((shadowFromWorld * Placed()).xyz * 2.0 - 1.0, 1.0); }
)",
                    "void main() {}"};

// One triangle with corners (-1, -1), (3, -1) and (-1, 3) covers the whole viewport without any
// vertex data. Its depth lies just short of the farthest, so whatever was drawn before can hide it
// under a depth test.
const std::string kOverViewport = R"(
uniform vec3 slope;
out float height;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    height = dot(slope, vec3(corner, 1.0));
    gl_Position = vec4(corner, 0.999999, 1.0);
}
)";

/// Makes the texels that ShadowMap describes: first ACROSS from plain depths, then UP.
const Shader shadowBlur{"shadow_blur", kOverViewport, R"(
uniform highp sampler2D picture;
out vec4 result;
// Cover, and the first two moments of depth.
vec3 Read(int offset) {
    ivec2 at = ivec2(gl_FragCoord.xy);
#ifdef ACROSS
    float z = texelFetch(picture, ivec2(max(at.x * 2 + offset, 0), at.y), 0).x;
    return vec3(1.0, z, z * z) * step(z, 0.9999);
#else
    vec3 texel = texelFetch(picture, ivec2(at.x, max(at.y * 2 + offset, 0)), 0).xyz;
    return vec3(texel.x, texel.x * texel.y, texel.x * dot(texel.yz, texel.yz));
#endif
}
void main() {
    vec3 sum = 0.09375 * (Read(-2) + Read(3)) + 0.171875 * (Read(-1) + Read(2)) + 0.234375 * (Read(0) + Read(1));
    vec2 moments = sum.yz / max(sum.x, 1e-6);
    result = vec4(sum.x, moments.x, sqrt(max(moments.y - moments.x * moments.x, 0.0)), 1.0);
#ifdef UP
    result.yz *= sum.x;
#endif
}
)"};

// The curve leaves the horizon quickly and levels out at the full colour: halfway up, 0.5 becomes
// 0.6875.
const Shader sky{"sky", kOverViewport, R"(
uniform vec3 top, horizon, bottom;
in float height;
out vec4 result;
void main() {
    float away = min(abs(height), 1.0);
    result = vec4(mix(horizon, height > 0.0 ? top : bottom, away * (1.5 - 0.5 * away * away)), 1.0);
}
)"};

/// Blurs each pixel along the edge that it lies on. Pixels are shaded in squares of four: each reads its own texel,
/// and the differences across the square give the edge's run for a single read apiece.
const Shader smoothEdges{"smooth_edges", {}, R"(
void main() {
    ivec2 texels = textureSize(picture, 0);
    vec2 pixel = 1.0 / vec2(texels);
    // On a texel's centre a plain fetch gives what filtering would, for far less.
    ivec2 own = min(ivec2(uv * vec2(texels)), texels - 1);
    float brightness = dot(texelFetch(picture, own, 0), vec4(0.3, 0.5, 0.2, 0.3));
    vec2 along = vec2(-dFdy(brightness), dFdx(brightness));
    vec2 size = abs(along);
    along = along / (max(size.x, size.y) + 0.02) * mix(1.35, 0.6, min(size.x, size.y) / (max(size.x, size.y) + 0.001));
    result = 0.5 * (texture(picture, uv + along * pixel) + texture(picture, uv - along * pixel));
}
)"};

// The same effects for sprites, lines and particles.
const Shader flatDissolve{"dissolve", {}, kBlotches + R"(
uniform float _Level;
void main() {
    float left = smoothstep(0.0, 0.06, Blotches(vec3(uv, 0.4)) - _Level * 1.06 + 0.06);
    result = texture(picture, uv) * tint * left;
}
)"};

// The edge fades over 0.005 of the width. The factor 1.005 moves it just past the right side when
// nothing is cut, so that the last column keeps its full colour, while a cut of 1 puts the end at
// 0 and leaves nothing.
const Shader flatCutOff{"cutoff", {}, R"(
uniform float _CutOff, _Cutoff;
void main() {
    float end = (1.0 - max(_CutOff, _Cutoff)) * 1.005;
    result = texture(picture, uv) * tint * clamp((end - uv.x) * 200.0, 0.0, 1.0);
}
)"};

// The added light is scaled by the alpha, so empty parts of the picture stay empty.
const Shader flatGlow{"glow", {}, R"(
uniform float _Strength;
void main() {
    result = texture(picture, uv) * tint;
    result.rgb += (result.rgb + 0.25 * result.a) * _Strength * 0.12;
}
)"};

} // namespace

Vec3 ShadeLit(Vec3 base, Vec3 normal, Vec3 toEye, Vec3 toLight, float sunlit, const Light& light,
              const Finish& finish) {
    const Vec3 keyLight = light.Key().ToVec4(), skyFill = light.skyFill.ToVec4();
    // Light reaches a little past the edge of the lit side: the key falls to 0 at a dot product of
    // about -0.15, not at 0.
    const float key = Clamp01(Dot(normal, toLight) * 0.87f + 0.13f) * sunlit;
    const Vec3 fill = Lerp(Vec3(light.groundFill.ToVec4()), skyFill, normal.y * 0.5f + 0.5f);
    const Vec3 color = base * (fill + keyLight * key) * Lerp(0.8f + 0.22f * base, kOne, key);

    const float facing = Clamp01(Dot(normal, toEye));
    const float aim = Clamp01(Dot(normal, Normalized(toEye + toLight)));
    const float spot = aim / (finish.shininess - finish.shininess * aim + aim);
    // The highlight fades with the key light below a key of 0.5, so shadow hides it; the rim comes
    // from the sky and stays.
    const Vec3 shine = (keyLight + 0.55f) * (finish.gloss * spot * spot * std::min(key * 2, 1.f)) +
                       skyFill * (finish.rim * std::pow(1 - facing, 3.f));

    const Vec3 mirrored = normal * (2 * facing) - toEye;
    const float skyline = (mirrored.y + 0.45f) * 5;
    // Imitates surroundings without a picture of them: a dark line where the mirrored direction
    // dips to y = -0.45, and soft waves that move with the light.
    const float bands = 0.81f + 0.1f * mirrored.y - 0.25f / (1 + skyline * skyline) +
                        0.2f * std::sin(Dot(mirrored, toLight) * 3.6f + 4.6f);
    return Lerp(color, base * Lerp(base, kOne, bands) * bands * (0.92f + 0.15f * key), finish.metal) + shine;
}

} // namespace dawdle
