#include "engine/render/shadow_map.h"

#include <bit>

#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh_batch.h"
#include "engine/render/mesh_renderer.h"

namespace dawdle {
namespace {

constexpr unsigned kSmallestMap = 128, kLargestMap = 1024;
constexpr float kTexelsDownTheView = 300; ///< at softness 1
constexpr float kMargin = 4;              ///< clear texels round the casters, which is what lies beyond the map too
constexpr float kTexelSteps = 4;          ///< sizes of texel for each doubling: between steps, shadows keep still

/// A depth texture that can be drawn into.
class DepthTarget {
public:
    GLuint Bind(int size) {
        const bool fresh = !framebuffer.Exists();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
        if (!fresh) return texture.Get();
        glBindTexture(GL_TEXTURE_2D, texture.Get());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Get(), 0);
        return texture.Get();
    }

private:
    gpu::Name framebuffer{gpu::Kind::Framebuffer}, texture{gpu::Kind::Texture};
};

struct Caster {
    const MeshRenderer* renderer;
    Bounds lit; ///< in the light's space
    float pixelSize;
};

bool Casts(const MeshRenderer& renderer) {
    if (!renderer.castShadows || renderer.masking == Masking::Shape || !renderer.mesh.get()) return false;
    const Blend blend = renderer.Blending();
    return blend == Blend::Opaque || (blend == Blend::Alpha && renderer.Tint().a > 0.5f);
}

/// The box, in the light's space, round what the camera sees up to `distance`.
Bounds SeenFromLight(const DrawView& view, float distance, const Mat4& toLightSpace) {
    Bounds seen{toLightSpace * Vec4(view.position, 1)};
    for (const float depth : {0.f, distance}) {
        for (const Vec2& corner : Picture::kUvs) {
            seen.Include(toLightSpace * Vec4(view.camera->ViewportToWorld(Vec3(corner, depth)), 1));
        }
    }
    return seen;
}

std::vector<Caster> FindCasters(const DrawView& view, const Mat4& toLightSpace, const Bounds& seen) {
    std::vector<Caster> casters;
    const Rect area = Rect::FromCorners(seen.Min(), seen.Max());
    for (const Renderer* each : Renderer::All()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(each);
        if (!renderer || !view.camera->Shows(renderer->object->layer) || !Casts(*renderer)) continue;
        const Mat4& matrix = renderer->object->WorldMatrix();
        const Bounds local = renderer->LocalBounds(), lit = local.Transformed(toLightSpace * matrix);
        if (!area.Overlaps(Rect::FromCorners(lit.Min(), lit.Max())) || lit.Min().z > seen.Max().z) continue;
        casters.push_back({renderer, lit, PixelSizeAt(view, {matrix * Vec4(local.center, 1)})});
    }
    return casters;
}

/// The texel that looks as soft as the light asks on the nearer casters.
float WantedTexel(std::vector<Caster>& casters, const DrawView& view, const Light& light) {
    const auto near = casters.begin() + std::ssize(casters) / 4;
    std::ranges::nth_element(casters, near, {}, &Caster::pixelSize);
    return near->pixelSize * static_cast<float>(view.viewport.height) / kTexelsDownTheView * light.shadowSoftness;
}

void DrawCasters(const std::vector<Caster>& casters, float texel) {
    std::map<const Mesh*, std::vector<MeshInstance>> batches[2]; // one-sided, then the rest
    for (const Caster& caster : casters) {
        const Mat4& matrix = caster.renderer->object->WorldMatrix();
        const Material* material = caster.renderer->material.get();
        const bool bothSides = (material && material->twoSided) || glm::determinant(glm::mat3(matrix)) < 0;
        batches[bothSides][&LevelOfDetail(*caster.renderer->Posed(), matrix, texel)].emplace_back(matrix, kWhite);
    }
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    for (const auto& group : batches) {
        for (const auto& [mesh, instances] : group) DrawInstances(*mesh, instances);
        glDisable(GL_CULL_FACE);
    }
}

} // namespace

std::optional<ShadowMap> DrawShadowMap(const DrawView& view, const Light& light, Vec3 toLight) {
    const Vec3 up = std::abs(toLight.y) < 0.99f ? kUp : kForward;
    const Mat4 toLightSpace = glm::mat4_cast(glm::conjugate(LookRotation(-toLight, up)));
    const Bounds seen = SeenFromLight(view, std::min(light.shadowDistance, view.camera->farClip), toLightSpace);
    std::vector<Caster> casters = FindCasters(view, toLightSpace, seen);
    gpu::Program* program = casters.empty() ? nullptr : gpu::FindProgram("shadow");
    if (!program) return {};

    Bounds all = casters.front().lit;
    for (const Caster& caster : casters) all.Include(caster.lit);
    const Vec2 low = glm::max(all.Min(), seen.Min()), high = glm::min(all.Max(), seen.Max());
    const float extent = std::max({high.x - low.x, high.y - low.y, 1e-3f});
    ShadowMap map;
    map.texel = std::max(WantedTexel(casters, view, light), extent / (kLargestMap - 3 * kMargin));
    map.texel = std::exp2(std::ceil(std::log2(map.texel) * kTexelSteps) / kTexelSteps);
    const auto needed = static_cast<unsigned>(extent / map.texel + 2 * kMargin + 2);
    map.size = static_cast<int>(std::clamp(std::bit_ceil(needed), kSmallestMap, kLargestMap));
    const float width = map.texel * static_cast<float>(map.size);
    const Vec3 origin{(glm::floor(low / map.texel) - kMargin) * map.texel, all.Min().z - map.texel};
    const Vec3 span{width, width, all.size.z + 2 * kMargin * map.texel};
    map.fromWorld = glm::translate(glm::scale(Mat4(1), 1.f / span), -origin) * toLightSpace;

    static std::map<int, DepthTarget> targets;
    map.texture = targets[map.size].Bind(map.size);
    glViewport(0, 0, map.size, map.size);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    gpu::SetDepth(true, true);
    glClear(GL_DEPTH_BUFFER_BIT);
    program->Use();
    program->Set("shadowFromWorld", map.fromWorld);
    DrawCasters(casters, map.texel);
    return map;
}

} // namespace dawdle
