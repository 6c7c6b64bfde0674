/*
 * Sizes canvases to the screen or to a camera's view, and draws their elements. Enabled canvases
 * enter a shared list, which the layout step fits each time before the anchors are followed. When
 * a canvas is drawn, a painter walks its branch depth first, passing opacity and the visible box
 * down and skipping what falls outside. A nested canvas takes its mode, camera and scale from the
 * outermost one, but is drawn by its own Draw call.
 */
#include "engine/ui/canvas.h"

#include "engine/core/loop.h"
#include "engine/core/registry.h"
#include "engine/core/screen.h"
#include "engine/render/draw_list.h"
#include "engine/ui/element.h"

namespace dawdle {
namespace {

constexpr float kOverlayDepth = 10000; // overlay rays start this far in front
constexpr float kEndlessSize = 1e6f;
constexpr Rect kWholeView{-1, -1, 2, 2};

std::vector<Canvas*>& ActiveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

void LayOutCanvases() {
    // Canvases come first, since the anchors below them depend on the sizes set here.
    for (Canvas* canvas : ActiveCanvases()) canvas->Fit();
    UiRect::FollowAllAnchors();
}

const FrameStep kLayout{FramePhase::Layout, LayOutCanvases};

/// Draws a branch in tree order, leaving out what lies beyond the view or the masks above it.
class BranchPainter {
public:
    explicit BranchPainter(DrawList& list) : list(list) {}

    void Paint(const Object& object, const UiElement& element, float opacity, const Rect& visible) {
        opacity *= element.Opacity();
        if (opacity <= 0) return;
        const UiMask* mask = element.mask;
        // Hiding a mask's image leaves its text and children showing.
        if (!mask || mask->showImage) PaintIfSeen(element.graphic, opacity, visible);
        PaintIfSeen(element.text, opacity, visible);
        if (!mask) return PaintChildren(object, opacity, visible);

        const Rect rect = element.rect->LocalRect();
        const Rect inView = Project(object, rect);
        // Only the children are confined to the mask, so its own graphic and text were tested
        // separately above.
        if (!inView.Overlaps(visible)) return;
        // The plain clip is an upright box, so a turned mask needs the stencil.
        const bool shaped = mask->shaped && element.graphic;
        const bool stencil = shaped || !Upright(object);
        list.PushClip(object.WorldMatrix(), rect);
        if (stencil) {
            list.PushMask([&, this] {
                // The mask is drawn at full opacity, whatever the last element drawn has left set.
                list.SetOpacity(1);
                if (shaped) return element.graphic->Draw(list);
                list.Rectangle(object.WorldMatrix(), rect, {});
            });
        }
        // Children are culled against the overlap of this mask and those above it, so nested masks
        // only ever narrow the box.
        PaintChildren(object, opacity,
                      Rect::FromCorners(glm::max(inView.Min(), visible.Min()), glm::min(inView.Max(), visible.Max())));
        // Popped in the reverse of the order in which they were pushed.
        if (stencil) list.PopMask();
        list.PopClip();
    }

private:
    void PaintChildren(const Object& object, float opacity, const Rect& visible) {
        for (const Object* child : object.ChildrenView()) {
            if (!child->ActiveSelf()) continue;
            const UiElement element(*child);
            // A nested canvas is a renderer too; painting it here as well would draw its branch
            // twice.
            if (!element.canvas) Paint(*child, element, opacity, visible);
        }
    }

    void PaintIfSeen(Renderer* renderer, float opacity, const Rect& visible) {
        if (!renderer) return;
        const Bounds bounds = renderer->LocalBounds();
        if (!Project(*renderer->object, Rect::FromCorners(bounds.Min(), bounds.Max())).Overlaps(visible)) return;
        list.SetOpacity(opacity);
        renderer->Draw(list);
    }

    bool Upright(const Object& object) const {
        // The object's x axis as the view shows it. Any y part beyond a rounding error means that
        // the object is turned.
        const Vec4 xAxis = list.View().viewProjection * object.WorldMatrix()[0];
        return std::abs(xAxis.y) <= 1e-4f * std::abs(xAxis.x);
    }

    /// The box around a rectangle of an object, where the view runs from -1 to 1.
    Rect Project(const Object& object, const Rect& rect) const {
        const Mat4 matrix = list.View().viewProjection * object.WorldMatrix();
        Vec2 min(INFINITY), max(-INFINITY);
        for (const Vec2& share : Picture::kUvs) {
            const Vec4 corner = matrix * Vec4(rect.Min() + share * rect.Size(), 0, 1);
            // A corner at or behind the eye has no usable projection, so the object counts as
            // filling the view and is not culled.
            if (corner.w <= 0) return kWholeView;
            min = glm::min(min, Vec2(corner) / corner.w);
            max = glm::max(max, Vec2(corner) / corner.w);
        }
        return Rect::FromCorners(min, max);
    }

    DrawList& list;
};

} // namespace

const std::vector<Canvas*>& Canvas::Active() {
    return ActiveCanvases();
}

const Canvas& Canvas::Root() const {
    const Ref<Canvas> outer = object->Parent() ? object->Parent()->GetInParents<Canvas>() : nullptr;
    // Climbs canvas by canvas until one has no canvas above it.
    return outer ? outer->Root() : *this;
}

Camera* Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::Overlay) return nullptr;
    return root.camera ? root.camera.get() : Camera::Main();
}

Ray Canvas::ScreenRay(Vec2 screenPoint) const {
    const Camera* view = ViewCamera();
    return view ? view->ScreenRay(screenPoint) : Ray{{screenPoint, -kOverlayDepth}, kForward};
}

Vec2 Canvas::ViewSize() const {
    const Camera* view = ViewCamera();
    return view ? view->ScreenRect().Size() : Screen::Size();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    const Vec2 ratio = ViewSize() / root.referenceSize;
    // Blends the two ratios by powers. For a reference of 1080 x 1920 on a screen of 1080 x 2400
    // they are 1 and 1.25: match 0 gives 1, match 1 gives 1.25, and 0.5 gives about 1.118.
    return ratio.x * std::pow(ratio.y / ratio.x, Clamp01(root.match));
}

void Canvas::Fit() {
    const Camera* view = ViewCamera();
    // Nested and world canvases keep the size and place they were given. An empty view would lead
    // to divisions by zero.
    if (&Root() != this || mode == CanvasMode::World || ViewSize().x <= 0 || ViewSize().y <= 0) return;
    UiRect& rect = RectOf(*object);
    rect.size = ViewSize() / ScaleFactor();
    rect.pivot = Vec2(0.5f);

    // The middle of the screen, to go with the central pivot.
    Vec3 position(ViewSize() / 2.f, 0);
    Quat rotation;
    Vec3 scale(ScaleFactor());
    if (view) {
        const float halfHeight = view->HalfView(planeDistance).y;
        rotation = view->object->Rotation();
        position = view->object->Position() + rotation * kForward * planeDistance;
        // The height of the view at that distance, shared out over the canvas's height, gives
        // world units per canvas unit. With a half height of 5 and 1920 units, that is 10 / 1920.
        scale = Vec3(2 * halfHeight / rect.size.y);
    }
    // So far these are world values. The parent's transform is taken out of them, since the
    // setters below take local ones. A flat parent, with a z scale of 0, counts as 1 in depth to
    // avoid dividing by zero.
    if (const Ref<Object> parent = object->Parent()) {
        const Vec3 inherited = parent->WorldScale();
        if (inherited.x == 0 || inherited.y == 0) return;
        scale /= Vec3(inherited.x, inherited.y, inherited.z == 0 ? 1 : inherited.z);
        position = parent->ToLocal(position);
        rotation = glm::conjugate(parent->Rotation()) * rotation;
    }
    // Writing what is there already would make the whole tree work out its matrices again.
    if (position != object->LocalPosition()) object->SetLocalPosition(position);
    if (rotation != object->LocalRotation()) object->SetLocalRotation(rotation);
    if (scale != object->LocalScale()) object->SetLocalScale(scale);
}

bool Canvas::Showing() const {
    if (!ActiveAndEnabled() || !Root().ActiveAndEnabled()) return false;
    const Camera* view = ViewCamera();
    return view ? view->ActiveAndEnabled() && view->Shows(*object) : Root().mode != CanvasMode::World;
}

Bounds Canvas::LocalBounds() const {
    // Elements may lie anywhere outside the canvas's own rectangle; each is culled by itself.
    return {kZero, {kEndlessSize, kEndlessSize, 0}};
}

DrawPass Canvas::Pass() const {
    if (!Root().ActiveAndEnabled()) return DrawPass::None;
    // A camera canvas that has no camera shows as an overlay.
    return ViewCamera() || Root().mode == CanvasMode::World ? DrawPass::Sorted : DrawPass::Overlay;
}

void Canvas::Draw(DrawList& list) {
    // Several cameras may draw the scene, but a camera canvas belongs in the view of its own
    // camera only.
    if (Root().mode == CanvasMode::Camera && list.View().camera != ViewCamera()) return;
    const float before = list.Opacity();
    float opacity = before;
    // Paint starts at this object, so fades set further up, such as on the outer canvas of a
    // nested one, must be multiplied in here.
    for (Ref<Object> above = object->Parent(); above; above = above->Parent()) opacity *= UiElement(*above).Opacity();
    BranchPainter(list).Paint(*object, UiElement(*object), opacity, kWholeView);
    // The list is shared, so what is drawn next must find the opacity it had before.
    list.SetOpacity(before);
}

void Canvas::OnCreate() {
    UiRect& rect = RectOf(*object);
    Fit();
    rect.LayOut();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    ActiveCanvases().push_back(this);
    // The layout step passes over a disabled canvas, so its size may be out of date by now.
    Fit();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(ActiveCanvases(), this);
}

void UiMask::OnCreate() {
    RectOf(*object);
}

REGISTER_DERIVED(Canvas, Renderer, mode, camera, planeDistance, referenceSize, match, touchable);
REGISTER_COMPONENT(CanvasGroup, alpha, interactable, touchable);
REGISTER_COMPONENT(UiMask, shaped, showImage);

} // namespace dawdle
