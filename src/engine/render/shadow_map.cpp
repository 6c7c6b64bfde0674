#include "engine/render/shadow_map.h"

#include <cstring>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh_batch.h"
#include "engine/render/mesh_renderer.h"

namespace dawdle {
namespace {

constexpr int kSide = 768;                ///< of the depths; the blurred map has half as many texels each way
constexpr float kTexelsDownTheView = 340; ///< at softness 1
constexpr float kTexelsAstray = 4;        ///< how far a coarser caster may be from the true one: two blurred texels
constexpr float kMargin = 6;              ///< clear texels round the casters, which is what lies beyond the map too
constexpr float kTexelSteps = 4;          ///< sizes of texel for each doubling: between steps, shadows keep still
constexpr int kStillMaps = 3;             ///< after this many maps unmoved, a caster's depths are kept
constexpr float kPlaceStep = 16;          ///< blurred texels in a step of the map's used corner

/// A box of texels, from `low` up to but not including `high`.
struct Texels {
    glm::ivec2 low{0}, high{0};

    bool Empty() const { return high.x <= low.x || high.y <= low.y; }
    Texels Union(const Texels& other) const {
        if (Empty()) return other;
        if (other.Empty()) return *this;
        return {glm::min(low, other.low), glm::max(high, other.high)};
    }
    Texels Within(glm::ivec2 used) const {
        return {glm::clamp(low, glm::ivec2(0), used), glm::clamp(high, glm::ivec2(0), used)};
    }
    /// What a blur that halves one way changes when these texels of its source change: it reads six texels from two
    /// before its own place, doubled, to three after.
    Texels Halved(int axis) const {
        Texels halved = *this;
        halved.low[axis] = (low[axis] - 3) / 2 - 1;
        halved.high[axis] = (high[axis] + 2) / 2 + 1;
        return halved;
    }
    void Scissor() const {
        glEnable(GL_SCISSOR_TEST);
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    }
};

/// A texture of depths or of half floats that can be drawn into.
class Sheet {
public:
    Sheet(GLenum format, glm::ivec2 size) : format(format), size(size) {}

    /// Draws from now on into its lower left corner.
    void Bind(glm::ivec2 used) {
        const bool fresh = !framebuffer.Exists(), depths = format == GL_DEPTH_COMPONENT16;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
        glViewport(0, 0, used.x, used.y);
        if (!fresh) return;
        glBindTexture(GL_TEXTURE_2D, texture.Get());
        glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            glTexParameteri(GL_TEXTURE_2D, filter, depths ? GL_NEAREST : GL_LINEAR);
        }
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, depths ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               texture.Get(), 0);
        usable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    /// Copies some of its depths into the same place of another sheet of depths, which is left bound.
    void CopyDepthsTo(Sheet& to, glm::ivec2 used, const Texels& part) {
        to.Bind(used);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Get());
        glBlitFramebuffer(part.low.x, part.low.y, part.high.x, part.high.y, part.low.x, part.low.y, part.high.x,
                          part.high.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, to.framebuffer.Get());
    }

    gpu::Name texture{gpu::Kind::Texture};
    bool usable = false; ///< not every device draws into half floats

private:
    gpu::Name framebuffer{gpu::Kind::Framebuffer};
    GLenum format;
    glm::ivec2 size;
};

/// Blurs and halves one way, within `part` of what it makes.
bool Blur(Sheet& from, Sheet& to, glm::ivec2 used, const std::string& keyword, const Texels& part) {
    gpu::Program* program = gpu::FindProgram("shadow_blur", {&keyword, 1});
    to.Bind(used);
    if (!program || !to.usable) return false;
    program->Use();
    glBindTexture(GL_TEXTURE_2D, from.texture.Get());
    part.Scissor();
    DrawOverViewport();
    glDisable(GL_SCISSOR_TEST);
    return true;
}

struct Caster {
    const MeshRenderer* renderer;
    Bounds lit; ///< in the light's space
    float pixelSize;
    bool still = false; ///< has not moved nor changed shape for a few maps
};

/// What a caster drew: the same again gives the same depths.
struct Drawn {
    const Mesh* mesh;
    std::uint64_t version;
    Mat4 matrix;
    bool bothSides = false;
    bool operator==(const Drawn&) const = default;
};

/// Marks the casters that have kept their place and shape, and forgets those no longer seen.
void MarkStill(std::vector<Caster>& casters) {
    struct Track {
        Drawn last;
        int maps = 0;
    };
    static std::unordered_map<const MeshRenderer*, Track> tracks;
    std::unordered_map<const MeshRenderer*, Track> seen;
    for (Caster& caster : casters) {
        const Mesh* posed = caster.renderer->Posed();
        const Drawn now{posed, posed->Version(), caster.renderer->object->WorldMatrix()};
        Track track{now};
        if (const auto found = tracks.find(caster.renderer); found != tracks.end() && found->second.last == now) {
            track.maps = found->second.maps + 1;
        }
        caster.still = track.maps >= kStillMaps;
        seen.emplace(caster.renderer, track);
    }
    tracks = std::move(seen);
}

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

std::vector<Caster> FindCasters(const DrawView& view, const Light& light, const Mat4& toLightSpace,
                                const Bounds& seen) {
    std::vector<Caster> casters;
    const Rect area = Rect::FromCorners(seen.Min(), seen.Max());
    for (const Renderer* each : Renderer::All()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(each);
        if (!renderer || !view.camera->Shows(*renderer->object) || !Casts(*renderer)) continue;
        const Mat4& matrix = renderer->object->WorldMatrix();
        const Bounds local = renderer->LocalBounds(), lit = local.Transformed(toLightSpace * matrix);
        if (!area.Overlaps(Rect::FromCorners(lit.Min(), lit.Max())) || lit.Min().z > seen.Max().z) continue;
        // Anything this broad is the ground, which would only stretch the map.
        if (std::min(lit.size.x, lit.size.y) > light.shadowDistance) continue;
        casters.push_back({renderer, lit, view.PixelSizeAt(matrix * Vec4(local.center, 1))});
    }
    return casters;
}

/// The texel that looks as soft as the light asks on the nearer casters.
float WantedTexel(std::vector<Caster>& casters, const DrawView& view, const Light& light) {
    const auto near = casters.begin() + std::ssize(casters) / 4;
    std::ranges::nth_element(casters, near, {}, &Caster::pixelSize);
    return near->pixelSize * static_cast<float>(view.viewport.height) / kTexelsDownTheView * light.shadowSoftness;
}

/// Draws the still casters or the others; returns what was drawn, in order.
std::vector<Drawn> DrawCasters(const std::vector<Caster>& casters, float texel, bool still, bool draw = true) {
    std::vector<Drawn> drawn;
    std::map<const Mesh*, std::vector<MeshInstance>> batches[2]; // one-sided, then the rest
    for (const Caster& caster : casters) {
        if (caster.still != still) continue;
        const Mat4& matrix = caster.renderer->object->WorldMatrix();
        const Material* material = caster.renderer->material.get();
        const bool bothSides = (material && material->twoSided) || glm::determinant(glm::mat3(matrix)) < 0;
        const Mesh& mesh = LevelOfDetail(*caster.renderer->Posed(), matrix, texel * kTexelsAstray);
        batches[bothSides][&mesh].emplace_back(matrix, kWhite);
        drawn.push_back({&mesh, mesh.Version(), matrix, bothSides});
    }
    // In a lasting order, which the casters' own order is not.
    std::ranges::sort(drawn, [](const Drawn& a, const Drawn& b) {
        if (a.version != b.version) return a.version < b.version;
        return std::memcmp(&a.matrix, &b.matrix, sizeof(Mat4)) < 0;
    });
    if (!draw) return drawn;
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    for (const auto& group : batches) {
        for (const auto& [mesh, instances] : group) DrawInstances(*mesh, instances);
        glDisable(GL_CULL_FACE);
    }
    return drawn;
}

} // namespace

std::optional<ShadowMap> DrawShadowMap(const DrawView& view, const Light& light, Vec3 toLight) {
    const Vec3 up = std::abs(toLight.y) < 0.99f ? kUp : kForward;
    const Mat4 toLightSpace = glm::mat4_cast(glm::conjugate(LookRotation(-toLight, up)));
    const Bounds seen = SeenFromLight(view, std::min(light.shadowDistance, view.camera->farClip), toLightSpace);
    std::vector<Caster> casters = FindCasters(view, light, toLightSpace, seen);
    MarkStill(casters);
    gpu::Program* program = casters.empty() ? nullptr : gpu::FindProgram("shadow");
    if (!program) return {};

    Bounds all = casters.front().lit;
    for (const Caster& caster : casters) all.Include(caster.lit);
    const Vec2 low = glm::max(all.Min(), seen.Min()), high = glm::min(all.Max(), seen.Max());
    const Vec2 extent = glm::max(high - low, 1e-3f);
    const float least =
        std::max(WantedTexel(casters, view, light), std::max(extent.x, extent.y) / (kSide - 3 * kMargin));
    const float texel = std::exp2(std::ceil(std::log2(least) * kTexelSteps) / kTexelSteps);
    // The used corner grows and shrinks in steps, lest a caster moving at the edge of the others make every
    // caster's depths be drawn again.
    const glm::ivec2 half = glm::min(
        glm::ivec2(glm::ceil((extent / texel + 2 * kMargin + 2.f) / 2.f / kPlaceStep) * kPlaceStep), kSide / 2);
    const Vec3 origin{(glm::floor(low / texel / 2.f) * 2.f - kMargin) * texel, all.Min().z - texel};
    const Vec3 span{texel * kSide, texel * kSide, all.size.z + 2 * kMargin * texel};
    const Mat4 fromWorld = glm::translate(glm::scale(Mat4(1), 1.f / span), -origin) * toLightSpace;

    // The still casters' depths are drawn only when they or the map's place change; the moving ones over a copy.
    static Sheet stillDepths(GL_DEPTH_COMPONENT16, {kSide, kSide}), depths(GL_DEPTH_COMPONENT16, {kSide, kSide});
    static Sheet narrowed(GL_RGBA16F, {kSide / 2, kSide}), blurred(GL_RGBA16F, {kSide / 2, kSide / 2});
    ShadowMap map{fromWorld, (Vec2(half) - 0.5f) * (2.f / kSide), texel * 2, blurred.texture.Get()};
    static std::vector<Drawn> stillDrawn;
    static Mat4 stillFromWorld{0};
    static glm::ivec2 stillHalf{0};
    static bool blurredIsStill = false; ///< `blurred` holds the still casters alone, as they are now
    // Where the moving casters lie in the depths, and lay in the last map: outside these texels the maps are as
    // they were, and are kept.
    static Texels lastMoving;
    Texels moving;
    for (const Caster& caster : casters) {
        if (caster.still) continue;
        const float reach = kTexelsAstray + 2;
        moving = moving.Union({glm::ivec2(glm::floor((Vec2(caster.lit.Min()) - Vec2(origin)) / texel - reach)),
                               glm::ivec2(glm::ceil((Vec2(caster.lit.Max()) - Vec2(origin)) / texel + reach))});
    }
    std::vector<Drawn> still = DrawCasters(casters, texel, true, false);
    const bool stillChanged = still != stillDrawn || fromWorld != stillFromWorld || half != stillHalf;
    const bool anyMoving = !moving.Empty();
    if (!stillChanged && !anyMoving && blurredIsStill) return map;
    const glm::ivec2 used{kSide, kSide}, narrowedUsed{half.x, half.y * 2 + 2};
    // The blur across reads the depths only this far, so the rest of the sheets is neither cleared nor copied.
    const Texels read{{0, 0}, glm::min(half * 2 + 2, used)};
    const Texels changed = stillChanged ? read : moving.Union(lastMoving).Within(read.high);
    lastMoving = moving;
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    gpu::SetBlend(Blend::Opaque);
    program->Use();
    program->Set("shadowFromWorld", fromWorld);
    if (stillChanged) {
        stillDepths.Bind(used);
        gpu::SetDepth(true, true);
        read.Scissor();
        glClear(GL_DEPTH_BUFFER_BIT);
        stillDrawn = DrawCasters(casters, texel, true);
        glDisable(GL_SCISSOR_TEST);
        stillFromWorld = fromWorld;
        stillHalf = half;
    }
    stillDepths.CopyDepthsTo(depths, used, changed);
    gpu::SetDepth(true, true);
    changed.Scissor();
    DrawCasters(casters, texel, false);
    glDisable(GL_SCISSOR_TEST);
    gpu::SetDepth(false, false);
    blurredIsStill = false;
    const Texels across = changed.Halved(0).Within(narrowedUsed);
    if (!Blur(depths, narrowed, narrowedUsed, "ACROSS", across) ||
        !Blur(narrowed, blurred, half, "UP", across.Halved(1).Within(half))) {
        stillDrawn.clear();
        return {};
    }
    blurredIsStill = !anyMoving;
    return map;
}

} // namespace dawdle
