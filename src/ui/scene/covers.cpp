/*
 * Covers the screen during transitions, either with a tinted full-screen image or with a sheet
 * whose window closes and opens. The fader tweens its own `fadeColor`, which is copied to the
 * image late in each frame. The spotlight lives in static references: `Show` and `Hide` both fill
 * them through `SInit`, pick a window, then tween its scale between zero and `amount`.
 */
#include "ui/scene/covers.h"

#include "engine/content/resources.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "platform/runtime/debugger.h"

namespace dawdle {
namespace {

constexpr int kFaderOrder = 1000;

/// A fan round the origin, clockwise from straight up, with every second corner at `notchRadius`.
Mesh Fan(std::uint32_t corners, float notchRadius = 1) {
    Mesh mesh;
    mesh.positions.push_back(kZero);
    for (std::uint32_t k = 1; k <= corners; ++k) {
        const float degrees = 360.f * static_cast<float>(k - 1) / static_cast<float>(corners);
        mesh.positions.emplace_back(Rotated({0, k % 2 ? 1 : notchRadius}, -degrees), 0);
        // The modulo joins the last corner to the first: with 6 corners, k = 6 gives the triangle
        // 0, 6, 1.
        mesh.indices.insert(mesh.indices.end(), {0, k, k % corners + 1});
    }
    return mesh;
}

} // namespace

void GUISceneFader::FadeOut(float sec, float alpha) {
    const Ref<GUISceneFader> fader = Instance();
    // Starts from the colour the fader holds now, so a fade called during another carries on from
    // there. `FadeIn` is this same tween towards alpha 0.
    Tween::Field(fader, fader->fadeColor, kBlack.WithAlpha(alpha), sec);
}

void GUISceneFader::Init() {
    const Ref<Object> cover = Object::Create("cover", object);
    cover->Add<Canvas>([](Canvas& canvas) {
        // Must stay above the order of the waiting indicator's canvas, which is 50.
        canvas.sortingOrder = kFaderOrder;
        canvas.touchable = false;
    });
    const Ref<Object> filling = Object::Create("sheet", cover);
    filling->Add<UiRect>([](UiRect& rect) { rect.anchor = UiAnchor::Stretch; });
    sheet = filling->Add<Image>();
    sheet->color = fadeColor;
}

void GUISceneFader::OnLateFrame() {
    if (sheet) sheet->color = fadeColor;
}

void GUISceneSpotlight::SInit() {
    // The statics outlast an engine scene but the objects do not, so this relies on the reference
    // testing empty once its object is gone.
    if (_spotlight) return;
    _spotlight = Instantiate(Resources::Template("Spotlight"), Vec3(0, 0, -150));
    _spotlight->name = kSpotlightTag;
    _plane = _spotlight->Find("plane");
    // `_spot` is the window in use and may become the custom one; `shapedSpot` keeps the way back
    // to this one.
    _spot = shapedSpot = _spotlight->Find("spot");
    _cam = _spotlight->Find("cam");
    UpdateScale();
}

void GUISceneSpotlight::Show(float sec, std::string_view mode) {
    SInit();
    _spotlight->SetActive(true);
    ChooseWindow(mode);
    // `From` makes `amount` the start and the present scale the end. `Completed` leaves that scale
    // at zero, which is why the window closes fully.
    Tween::Scale(_spot, {amount, amount, 1}, sec).From();
}

void GUISceneSpotlight::Hide(float sec, std::string_view mode) {
    SInit();
    ChooseWindow(mode);
    Tween::Scale(_spot, {amount, amount, 1}, sec).Easing(Ease::InQuad).OnComplete(_spotlight, Completed);
}

void GUISceneSpotlight::Completed() {
    _spotlight->SetActive(false);
    _spot->SetLocalScale(kZero);
}

void GUISceneSpotlight::UpdateScale() {
    const Vec2 view = GetScreenSize();
    // A view of 6 by 8 has a diagonal of 10, so `amount` is 20. The view's corners lie 5 from its
    // centre, and even the star's notches, at half the radius, reach 10.
    amount = 2 * Length(view);
    _plane->SetLocalScale({view, 0.1f});
}

Vec2 GUISceneSpotlight::GetScreenSize() {
    const Ref<Camera> camera = _cam ? _cam->Get<Camera>() : nullptr;
    // Without a camera the size is zero, and `amount` with it, so the window would not open.
    return Debugger::Assert(camera) ? ViewExtents(*camera).Size() : Vec2(0);
}

Mesh GUISceneSpotlight::GetStarMesh() {
    return Fan(10, 0.5f);
}

Mesh GUISceneSpotlight::GetCircleMesh() {
    return Fan(30);
}

Mesh GUISceneSpotlight::GetHexagonMesh() {
    return Fan(6);
}

Ref<Object> GUISceneSpotlight::GetCustomSceneObject() {
    if (_spotImg) return _spotImg;
    const Ref<Object> original = Resources::Template("transition/spotImg");
    if (!Debugger::Assert(original, "Not Find Resource \"transition/spotImg\"")) return {};
    _spotImg = Instantiate(original, _spotlight);
    _spotImg->SetLocalPosition({0, 0, 5});
    return _spotImg;
}

void GUISceneSpotlight::ChooseWindow(std::string_view mode) {
    if (mode == "Custom") {
        // If the template is missing, the window used before stays in place.
        if (const Ref<Object> custom = GetCustomSceneObject()) _spot = custom;
        return;
    }
    const bool star = mode == "StarSpotlight", hexagon = mode == "HexagonSpotlight";
    if (!star && !hexagon && mode != "Spotlight") return;
    _spot = shapedSpot;
    _spot->Get<Sprite>()->shape = std::make_shared<Mesh>(star      ? GetStarMesh()
                                                         : hexagon ? GetHexagonMesh()
                                                                   : GetCircleMesh());
    // The fan has a corner straight up; half of the 60 degrees between corners brings a flat side
    // to the top.
    if (hexagon) _spot->SetEuler({0, 0, 30});
}

REGISTER_COMPONENT(GUISceneFader, fadeColor);

} // namespace dawdle
