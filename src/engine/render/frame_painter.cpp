/*
 * Draws a frame camera by camera: Gather sorts what a camera sees into an opaque and a sorted
 * list, hooks may alter that pass, DrawScene draws it, straight or through a multisampled spare
 * target, and Filter runs the camera's effect on the result. Draw first sets the state that
 * DrawCamera and DrawOverlays share: the screen still blank, its area, and whose depth is in use.
 * The overlays go in once, before the first screen camera that stands over them or else after the
 * last camera. Spare targets live from frame to frame for as long as each frame uses them.
 */
#include "engine/render/frame_painter.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/frame_record.h"

namespace dawdle {
namespace {

constexpr Color kBlankScreen = Color::Hex(0xFBF4E9);
/// Distances closer than this count as equal, so that rounding never swaps two sprites.
constexpr float kDepthStep = 1.f / 8192;

using Hook = std::pair<CameraStage, std::function<void(CameraPass&)>>;

// A local static is built on first use, so a CameraHook made during static initialisation finds
// the list ready, whatever order the files are initialised in.
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}

void RunHooks(CameraStage stage, CameraPass& pass) {
    for (const auto& hook : Hooks()) {
        if (hook.first == stage) Guarded(pass.view.camera, [&] { hook.second(pass); });
    }
}

/// A renderer's place in the drawing order.
struct Placed {
    int layer = 0, order = 0;
    float depth = 0;
    std::uint64_t serial = 0;
    Renderer* renderer = nullptr;

    // Compares the fields in the order they are declared, so that order is the drawing rule:
    // layer, then order, then depth, with the serial settling ties the same way in each frame.
    auto operator<=>(const Placed&) const = default;
};

std::vector<Renderer*> InOrder(std::vector<Placed> placed) {
    std::ranges::sort(placed);
    std::vector<Renderer*> renderers(placed.size());
    std::ranges::transform(placed, renderers.begin(), &Placed::renderer);
    return renderers;
}

PixelRect Whole(const gpu::Target& target) {
    return {0, 0, target.width, target.height};
}

DrawView ViewOf(const Camera& camera, const PixelRect& area) {
    const Object& object = *camera.object;
    DrawView view{&camera, camera.ViewMatrix(), camera.ProjectionMatrix()};
    view.viewProjection = view.projection * view.view;
    view.position = camera.Eye();
    view.right = object.Right();
    view.up = object.Up();
    view.forward = object.Forward();
    const Vec2 corner(area.x, area.y), size(area.width, area.height);
    // Both corners are rounded, not the size, so viewports that share an edge stay flush. In an
    // area 101 wide from 0, the halves meet at 50.5, rounded to 51: one gets 0 to 51, the other 51
    // to 101.
    const glm::ivec2 low = glm::round(corner + camera.viewport.Min() * size);
    const glm::ivec2 high = glm::round(corner + camera.viewport.Max() * size);
    view.viewport = {low.x, low.y, high.x - low.x, high.y - low.y};
    return view;
}

void Gather(CameraPass& pass) {
    const DrawView& view = pass.view;
    const Frustum frustum(view.viewProjection);
    std::vector<Placed> opaque, sorted;
    sorted.reserve(Renderer::All().size());
    for (Renderer* renderer : Renderer::All()) {
        if (!view.camera->Shows(*renderer->object)) continue;
        Guarded(renderer, [&] {
            const DrawPass when = renderer->Pass();
            if (when != DrawPass::Opaque && when != DrawPass::Sorted) return;
            const Bounds bounds = renderer->WorldBounds();
            if (!frustum.Touches(bounds)) return;
            // Distance along the view in whole steps: 2.00001 and 2.00002 both give 16384, and the
            // serial decides between them.
            const float depth = std::rint(Dot(bounds.center - view.position, view.forward) / kDepthStep);
            if (when == DrawPass::Opaque) {
                opaque.push_back({0, 0, depth, renderer->Serial(), renderer});
            } else {
                // The negated depth puts the farthest first within a layer and order, for drawing
                // back to front. The opaque ones above go nearest first and ignore layer and
                // order, as the depth test sorts them out.
                sorted.push_back(
                    {renderer->sortingLayer, renderer->sortingOrder, -depth, renderer->Serial(), renderer});
            }
        });
    }
    pass.opaque = InOrder(std::move(opaque));
    pass.sorted = InOrder(std::move(sorted));
}

/// How many of the first sorted renderers are a backdrop to the opaque ones, whose edges must be smoothed against it.
std::size_t CountBackdrops(const CameraPass& pass) {
    if (pass.opaque.empty()) return 0;
    const auto depth = [&](const Renderer* renderer) { return Dot(renderer->WorldBounds().center, pass.view.forward); };
    // Gather left the opaque list nearest first, so its last one is the farthest.
    const float farthest = depth(pass.opaque.back());
    const auto inFront = std::ranges::find_if(pass.sorted, [&](const Renderer* renderer) {
        // With the farthest opaque at 5, sorted ones of layer -1 at 2, layer 0 at 9 and layer 0 at
        // 4 give two backdrops. A masked one ends the count, so that mask shapes and what they
        // mask stay in one DrawAll call.
        return renderer->masking != Masking::None || (renderer->sortingLayer >= 0 && depth(renderer) <= farthest);
    });
    return static_cast<std::size_t>(inFront - pass.sorted.begin());
}

const Material* EffectOf(const Camera& camera) {
    for (const auto& component : camera.object->ComponentsView()) {
        auto* effect = dynamic_cast<CameraEffect*>(component.get());
        if (!effect || !component->ActiveAndEnabled()) continue;
        if (const Material* material = effect->EffectMaterial()) return material;
    }
    return camera.effect.get();
}

void Blit(gpu::Target& from, const PixelRect& part, gpu::Target& to, glm::ivec2 corner) {
    from.Bind();
    to.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Id());
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(part.x, part.y, part.x + part.width, part.y + part.height, corner.x, corner.y,
                      corner.x + part.width, corner.y + part.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

PixelRect ScreenArea(glm::ivec2 frame) {
    const float room = Screen::ShownRoomBelow();
    if (room <= 0) return {0, 0, frame.x, frame.y};
    // A frame of 1000 by 2000, a screen of 400 by 600 and a room of 200 give a scale of 2.5 and
    // the box {0, 500, 1000, 1500}, rows counted from the bottom. The size is at least 1, as
    // DrawOverlays divides by the height.
    const float scale = std::min(frame.x / Screen::Size().x, frame.y / (Screen::Size().y + room));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Screen::Size() * scale)), 1);
    return {(frame.x - size.x) / 2, frame.y - size.y, size.x, size.y};
}

CameraHook::CameraHook(CameraStage stage, std::function<void(CameraPass&)> run) {
    Hooks().emplace_back(stage, std::move(run));
}

void FramePainter::Draw(gpu::Target& screen) {
    Atlas::Get().StartFrame();
    blankScreen = &screen;
    holdsDepth = nullptr;
    screenTarget = &screen;
    screenArea = ScreenArea({screen.width, screen.height});
    bool overlaysDrawn = false;
    for (Camera* camera : Camera::All()) {
        const auto& texture = camera->Target();
        // The exchange is reached only for a screen camera over the UI, so the overlays are drawn
        // before the first of these and not again.
        if (!texture && camera->overUi && !std::exchange(overlaysDrawn, true)) DrawOverlays(screen);
        Guarded(camera, [&] { DrawCamera(*camera, texture ? texture->AsTarget() : screen); });
    }
    if (!overlaysDrawn) DrawOverlays(screen);
    // Whatever this frame did not ask for goes; the rest must be asked for again in the next frame
    // to stay.
    std::erase_if(spares, [](auto& spare) { return !spare.second.used; });
    for (auto& [key, spare] : spares) spare.used = false;
}

void FramePainter::StartScreen(gpu::Target& target, bool willBeFilled) {
    if (&target != blankScreen) return;
    blankScreen = nullptr;
    if (willBeFilled) return;
    batcher.Begin(target, {.viewport = Whole(target)});
    batcher.Clear(kBlankScreen, false);
}

void FramePainter::DrawCamera(Camera& camera, gpu::Target& target) {
    CameraPass pass{ViewOf(camera, &target == screenTarget ? screenArea : Whole(target))};
    const PixelRect viewport = pass.view.viewport;
    if (viewport.Empty()) return;
    Gather(pass);
    glDisable(GL_SCISSOR_TEST);
    RunHooks(CameraStage::Before, pass);

    // With nothing opaque and the lowest sorted renderer over the whole view, a cleared colour
    // would not be seen, so DrawScene leaves that clear out.
    const bool covered =
        pass.opaque.empty() && !pass.sorted.empty() && pass.sorted[0]->Covers(pass.view.viewProjection);
    const bool filled = covered || camera.clear == CameraClear::Color;
    StartScreen(target, filled && viewport == Whole(target));
    if (pass.samples > 1) {
        gpu::Target& fine = SpareTarget(Whole(target), pass.samples);
        // The blit below replaces the whole viewport, so what the target already shows there is
        // first drawn into the fine target. StartScreen has run by now, so the copy has the blank
        // colour if that was due.
        if (!filled) {
            gpu::Image& behind = Copy(target, viewport).image;
            batcher.Begin(fine, pass.view);
            batcher.Cover(behind, nullptr);
        }
        DrawScene(pass, fine, covered);
        Blit(fine, viewport, target, {viewport.x, viewport.y});
    } else {
        DrawScene(pass, target, covered);
    }
    if (const Material* effect = EffectOf(camera)) Filter(*effect, target, pass.view);
}

void FramePainter::DrawScene(CameraPass& pass, gpu::Target& target, bool covered) {
    const Camera& camera = *pass.view.camera;
    // Depth carries over only from the scene drawn just before on this same target; otherwise it
    // is cleared below when it is used.
    const bool keepsDepth = camera.clear == CameraClear::Nothing && holdsDepth == &target;
    const bool usesDepth = keepsDepth || !pass.opaque.empty();
    holdsDepth = usesDepth ? &target : nullptr;
    target.AttachDepth(usesDepth);
    batcher.Begin(target, pass.view);
    const bool wipes = camera.clear == CameraClear::Color && !covered;
    batcher.Clear(wipes ? std::optional(camera.background) : std::nullopt, usesDepth && !keepsDepth);

    batcher.SetDepthTest(usesDepth);
    DrawAll(pass.opaque);
    const bool filters = pass.filter && target.samples == 1;
    pass.backdrops = filters ? CountBackdrops(pass) : 0;
    RunHooks(CameraStage::AfterOpaque, pass);
    std::span<Renderer* const> sorted = pass.sorted;
    if (filters) {
        DrawAll(sorted.first(pass.backdrops));
        sorted = sorted.subspan(pass.backdrops);
        Filter(*pass.filter, target, pass.view);
        batcher.SetDepthTest(usesDepth);
    }
    DrawAll(sorted);
}

void FramePainter::DrawOverlays(gpu::Target& screen) {
    // Comes before the check for an empty list, so that a frame with neither cameras nor overlays
    // still gets its blank colour.
    StartScreen(screen, false);
    std::vector<Placed> placed;
    for (Renderer* renderer : Renderer::All()) {
        if (renderer->Pass() != DrawPass::Overlay) continue;
        placed.push_back({renderer->sortingLayer, renderer->sortingOrder, 0, renderer->Serial(), renderer});
    }
    if (placed.empty()) return;
    constexpr float kDepthRange = 1e4f;
    // Down to the frame's bottom edge, so that what stands in the room under the screen is drawn there.
    const PixelRect& area = screenArea;
    DrawView view{.viewport = {area.x, 0, area.width, area.y + area.height}};
    // The frame's rows under the screen, in logical pixels, whatever its rounding to whole ones.
    const float room = static_cast<float>(area.y) * Screen::Size().y / static_cast<float>(area.height);
    view.projection = glm::orthoLH_NO(0.f, Screen::Size().x, -room, Screen::Size().y, -kDepthRange, kDepthRange);
    view.viewProjection = view.projection;
    // The depth is detached here, so a camera over the overlays must not take it as kept.
    holdsDepth = nullptr;
    screen.AttachDepth(false);
    batcher.Begin(screen, view);
    DrawAll(InOrder(std::move(placed)));
}

void FramePainter::DrawAll(std::span<Renderer* const> renderers) {
    DrawList list(batcher);
    // Mask shapes go first, whatever their place in the order, so that they are there for the
    // renderers they mask.
    for (const bool shapes : {true, false}) {
        for (Renderer* renderer : renderers) {
            if ((renderer->masking == Masking::Shape) != shapes) continue;
            batcher.SetMasking(renderer->masking);
            Guarded(renderer, [&] { renderer->Draw(list); });
            batcher.Unwind();
        }
    }
    batcher.SetMasking(Masking::None);
    batcher.Flush();
}

void FramePainter::Filter(const Material& material, gpu::Target& target, const DrawView& view) {
    gpu::Program* program = gpu::FindProgram(material, gpu::kFlatShader);
    if (!program) return;
    const PixelRect& part = view.viewport;
    gpu::Image& drawn = Copy(target, part).image;
    gpu::Image* previous = nullptr;
    const int owner = view.camera->InstanceId();
    if (program->Location("previous") >= 0) {
        gpu::NoteFeedback();
        // Has to be asked before SpareTarget, which would make an empty one. In the camera's first
        // frame, or after a change of size, the picture just drawn stands in for the previous one.
        const bool remembered = spares.contains({part.width, part.height, 1, owner});
        previous = remembered ? &SpareTarget(part, 1, owner).image : &drawn;
    }
    batcher.Begin(target, view);
    batcher.Cover(drawn, &material, previous);
    if (!previous) return;
    Copy(target, part, owner);
    batcher.Begin(target, view);
}

gpu::Target& FramePainter::SpareTarget(const PixelRect& size, int samples, int owner) {
    // References handed out stay good while others are added, as each target has its own
    // allocation. Calls with the same key share one target, so a second Copy of that size and
    // owner overwrites the first.
    Spare& spare = spares[{size.width, size.height, samples, owner}];
    if (!spare.target) spare.target = std::make_unique<gpu::Target>(size.width, size.height, samples);
    spare.used = true;
    return *spare.target;
}

gpu::Target& FramePainter::Copy(gpu::Target& from, const PixelRect& part, int owner) {
    gpu::Target& copy = SpareTarget(part, 1, owner);
    Blit(from, part, copy, {0, 0});
    return copy;
}

} // namespace dawdle
