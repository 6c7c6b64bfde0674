#include "engine/render/mesh_drawing.h"

#include "engine/render/camera.h"
#include "engine/render/camera_pass.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh_batch.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shaders.h"
#include "engine/render/shadow_map.h"

namespace dawdle {
namespace {

constexpr float kPixelsAstray = 0.9f; ///< how far a coarser mesh may be from the true one
/// In software every vertex is shaded and every triangle set up on the drawing thread, which the frame waits for.
constexpr float kPixelsAstrayInSoftware = 1.5f;
constexpr int kShadowUnit = 1;
constexpr float kShadowFade = 0.15f; ///< the last share of the shadow distance
/// A software rasteriser starts filling pixels in only when it is handed what was drawn, and until then its workers
/// wait; handed over in shares of this many triangles, one share is filled in while the next is set up.
constexpr std::size_t kTrianglesPerHandover = 10000;

/// The light and air of the camera that is drawing.
struct Stage {
    DrawView view;
    const Light* light = nullptr;
    Vec3 toLight;
    const Sky* sky = nullptr;
    std::optional<ShadowMap> shadows;
    const CameraPass* pass = nullptr; ///< once its opaque meshes are drawn
    std::size_t sortedDrawn = 0;      ///< how many of its sorted renderers have been drawn
};

/// What the meshes of one draw call have in common.
struct Look {
    const Material* material;
    const PropertyBlock* properties;
    Blend blend;
    bool shadowed, mirrored;
    const Mesh* mesh;

    auto operator<=>(const Look&) const = default;
};

struct Batch {
    std::vector<MeshInstance> instances;
    float breadth = 0; ///< of its first mesh
};

Stage stage;
std::map<Look, Batch> gathered;

Vec3 Rgb(const Color& color) {
    return color.ToVec4();
}

bool HasFog() {
    return stage.sky && stage.sky->fogEnd > stage.sky->fogStart;
}

bool DrawsInSoftware() {
    static const bool software = [] {
        const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
    }();
    return software;
}

gpu::Program* ProgramFor(const Look& look, const Material& material) {
    std::vector<std::string> keywords = material.keywords;
    const auto has = [&](const char* number) {
        return material.numbers.contains(number) || (look.properties && look.properties->numbers.contains(number));
    };
    const std::pair<const char*, bool> features[] = {
        {"PICTURE", static_cast<bool>(material.picture)},
        {"SHADOWS", look.shadowed},
        {"FOG", HasFog()},
        {"TWO_SIDED", material.twoSided},
        {"SEE_THROUGH", look.blend != Blend::Opaque},
        {"METAL", has("metal")},
        {"GRAIN", has("grain")},
        {"CUT_OFF", has("_CutOff") || has("_Cutoff")},
        {"DISSOLVE", has("_Level")},
        {"GLOW", has("_Strength")},
        {"MATTE", material.Number("gloss", 1) == 0 && material.Number("rim", 1) == 0},
    };
    for (const auto& [keyword, on] : features) {
        if (on) keywords.emplace_back(keyword);
    }
    return gpu::FindProgram(material.shader.empty() ? "lit" : material.shader, keywords, material.fragment);
}

void SetStage(gpu::Program& program) {
    const DrawView& view = stage.view;
    program.Set("viewProjection", view.viewProjection);
    program.Set("view", view.view);
    program.Set("eye", view.camera->orthographic ? Vec4(-view.forward, 0) : Vec4(view.position, 1));
    program.Set("toLight", stage.toLight);
    program.Set("keyLight", Rgb(stage.light->Key()));
    program.Set("skyFill", Rgb(stage.light->skyFill));
    program.Set("groundFill", Rgb(stage.light->groundFill));
    if (HasFog()) {
        program.Set("fogColor", Rgb(stage.sky->horizon));
        program.Set("fogRange", Vec2(stage.sky->fogStart, 1 / (stage.sky->fogEnd - stage.sky->fogStart)));
    }
    if (!stage.shadows) return;
    const float reach = stage.light->shadowDistance;
    program.Set("shadowMap", kShadowUnit);
    program.Set("shadowFromWorld", stage.shadows->fromWorld);
    program.Set("shadowTexel", stage.shadows->texel);
    program.Set("shadowLimit", stage.shadows->limit);
    program.Set("shadowRange", Vec3(reach, 1 / (reach * kShadowFade), stage.light->shadowStrength));
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, stage.shadows->texture);
    glActiveTexture(GL_TEXTURE0);
}

void DrawBatch(const Look& look, std::span<const MeshInstance> instances) {
    static const Material plain;
    const Material& material = look.material ? *look.material : plain;
    gpu::Program* program = ProgramFor(look, material);
    if (!program) return;
    program->Use();
    program->SetProperties(material, look.properties);
    program->Set("finish",
                 Vec3(material.Number("gloss", kUsualFinish.gloss),
                      material.Number("shininess", kUsualFinish.shininess), material.Number("rim", kUsualFinish.rim)));
    program->Set("tiling", Vec4(material.tiling, material.offset));
    program->Set("handedness", look.mirrored ? -1.f : 1.f);
    if (material.picture) gpu::WholeImage(material.picture.get()).Bind(0, true);
    SetStage(*program);
    gpu::SetBlend(look.blend);
    gpu::SetDepth(true, look.blend == Blend::Opaque);
    glFrontFace(look.mirrored ? GL_CCW : GL_CW);
    if (!material.twoSided) glEnable(GL_CULL_FACE);
    DrawInstances(*look.mesh, instances);
    glDisable(GL_CULL_FACE);
}

void DrawSky(const Sky& sky, bool behindMeshes) {
    gpu::Program* program = gpu::FindProgram("sky");
    if (!program) return;
    const DrawView& view = stage.view;
    program->Use();
    program->Set("top", Rgb(sky.top));
    program->Set("horizon", Rgb(sky.horizon));
    program->Set("bottom", Rgb(sky.bottom));
    // How the height in the sky follows from a place on the screen.
    const Vec3 slope{view.right.y / view.projection[0][0], view.up.y / view.projection[1][1], view.forward.y};
    program->Set("slope", sky.backdrop || view.camera->orthographic ? kUp : slope * 2.2f);
    gpu::SetBlend(Blend::Opaque);
    gpu::SetDepth(behindMeshes, false);
    DrawOverViewport();
}

/// Multisampling is all but free on a graphics card; in software an edge filter costs far less.
void SmoothEdges(CameraPass& pass) {
    static const Material edgeFilter = [] {
        Material material;
        material.shader = "smooth_edges";
        return material;
    }();
    if (DrawsInSoftware()) {
        pass.filter = &edgeFilter;
    } else {
        pass.samples = 4;
    }
}

void BeginPass(CameraPass& pass) {
    static const Light usualLight;
    ForgetIdleMeshes();
    gathered.clear();
    const Camera& camera = *pass.view.camera;
    const Light* light = Light::For(camera);
    const Ref<Sky> sky = camera.object->Get<Sky>();
    stage = {.view = pass.view,
             .light = light ? light : &usualLight,
             .toLight = light ? -light->object->Forward() : camera.object->DirectionToWorld(Light::kUsualSource),
             .sky = sky && sky->Enabled() ? sky.get() : nullptr};
    const auto receives = [](const Renderer* renderer) {
        const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
        return mesh && mesh->receiveShadows;
    };
    if (stage.light->shadowStrength > 0 &&
        (std::ranges::any_of(pass.opaque, receives) || std::ranges::any_of(pass.sorted, receives))) {
        stage.shadows = DrawShadowMap(pass.view, *stage.light, stage.toLight);
    }
    if (!pass.opaque.empty()) SmoothEdges(pass);
}

void FinishOpaque(CameraPass& pass) {
    stage.view = pass.view;
    stage.pass = &pass;
    stage.sortedDrawn = 0;
    // Small things first, so that the floors and walls behind them are not shaded in vain.
    std::vector<const std::pair<const Look, Batch>*> order;
    for (const auto& entry : gathered) order.push_back(&entry);
    std::ranges::sort(order, {},
                      [](const auto* entry) { return std::pair(entry->second.breadth, entry->first.mesh->Version()); });
    const bool handsOver = DrawsInSoftware();
    std::size_t triangles = 0;
    for (const auto* entry : order) {
        DrawBatch(entry->first, entry->second.instances);
        triangles += entry->first.mesh->indices.size() / 3 * entry->second.instances.size();
        if (handsOver && triangles >= kTrianglesPerHandover) {
            glFlush();
            triangles = 0;
        }
    }
    gathered.clear();
    if (stage.sky) DrawSky(*stage.sky, !pass.opaque.empty());
}

const CameraHook beginPass{CameraStage::Before, BeginPass};
const CameraHook finishOpaque{CameraStage::AfterOpaque, FinishOpaque};

} // namespace

namespace {

/// How a mesh renderer is drawn in this view, or nothing when it has no mesh.
std::optional<std::pair<Look, MeshInstance>> Placing(const MeshRenderer& renderer, const DrawView& view) {
    const Mesh* mesh = renderer.Posed();
    if (!mesh) return std::nullopt;
    const Mat4& matrix = renderer.object->WorldMatrix();
    const Bounds bounds = mesh->LocalBounds().Transformed(matrix);
    const float pixel = view.PixelSizeAt(glm::clamp(view.position, bounds.Min(), bounds.Max()));
    const float astray = pixel * (DrawsInSoftware() ? kPixelsAstrayInSoftware : kPixelsAstray);
    const Look look{.material = renderer.material.get(),
                    .properties = renderer.properties.Empty() ? nullptr : &renderer.properties,
                    .blend = renderer.Blending(),
                    .shadowed = stage.shadows && renderer.receiveShadows,
                    .mirrored = glm::determinant(glm::mat3(matrix)) < 0,
                    .mesh = &LevelOfDetail(*mesh, matrix, astray)};
    return std::pair(look, MeshInstance(matrix, renderer.Tint()));
}

/// Adds to `instances` the sorted meshes right after `renderer` that look the same, up to the filter's edge: drawn in
/// one call they blend in the same order. Returns false when `renderer` was drawn with one before it.
bool GatherAlike(const MeshRenderer& renderer, const DrawView& view, const Look& look,
                 std::vector<MeshInstance>& instances) {
    if (!stage.pass || stage.pass->view.camera != view.camera || renderer.masking != Masking::None) return true;
    const std::vector<Renderer*>& sorted = stage.pass->sorted;
    const auto found = std::find(sorted.begin() + static_cast<std::ptrdiff_t>(stage.sortedDrawn), sorted.end(),
                                 static_cast<const Renderer*>(&renderer));
    if (found == sorted.end()) {
        return std::find(sorted.begin(), sorted.end(), static_cast<const Renderer*>(&renderer)) - sorted.begin() >=
               static_cast<std::ptrdiff_t>(stage.sortedDrawn);
    }
    const std::size_t first = static_cast<std::size_t>(found - sorted.begin());
    const std::size_t end = first < stage.pass->backdrops ? stage.pass->backdrops : sorted.size();
    std::size_t next = first + 1;
    for (; next < end; ++next) {
        const auto* other = dynamic_cast<const MeshRenderer*>(sorted[next]);
        if (!other || other->masking != Masking::None || other->Pass() == DrawPass::Opaque) break;
        const auto placing = Placing(*other, view);
        if (!placing || placing->first != look) break;
        instances.push_back(placing->second);
    }
    stage.sortedDrawn = next;
    return true;
}

} // namespace

void DrawMesh(const MeshRenderer& renderer, DrawList& list) {
    if (!list.View().camera) return;
    const auto placing = Placing(renderer, list.View());
    if (!placing) return;
    const auto& [look, instance] = *placing;
    if (renderer.Pass() == DrawPass::Opaque) {
        Batch& batch = gathered[look];
        if (batch.instances.empty()) {
            batch.breadth = Length(renderer.Posed()->LocalBounds().Transformed(renderer.object->WorldMatrix()).size);
        }
        batch.instances.push_back(instance);
    } else {
        std::vector<MeshInstance> instances{instance};
        if (!GatherAlike(renderer, list.View(), look, instances)) return;
        list.BeginCustom();
        DrawBatch(look, instances);
    }
}

} // namespace dawdle
