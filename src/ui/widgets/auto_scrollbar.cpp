/*
 * Places, draws and fades a thin scrollbar thumb built from three sprites. Initialising and
 * updating both go through SetBarData, which settles the bar's position and the thumb's resting
 * length; ResizeThumb then lays out the pieces from that length. OnLateFrame repeats the layout,
 * so that content pulled past an end squashes the thumb. The pieces share one material, whose
 * alpha Fade drives.
 */
#include "ui/widgets/auto_scrollbar.h"

#include "engine/content/resources.h"
#include "engine/sprites/sprite.h"
#include "platform/runtime/toolkit/qz_tool.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

constexpr float kWidthMillimeters = 0.5f;
constexpr float kShortestThumb = 0.1f; ///< of the bar
constexpr float kSlack = 0.0001f;

} // namespace

void Kit2dUIScrollbarExt::OnCreate() {
    // A copy, so that one bar's fade does not show all the others.
    const Asset<Material> shared = Resources::Load<Material>("autoScrollMat");
    mat = std::make_shared<Material>(shared.get() ? *shared : Material());
    mat->color = kTransparent;
}

// The width is kept once it is known. 0 means not yet, so a call made before a camera draws the
// bar leaves the next one to try again.
float Kit2dUIScrollbarExt::SCROLLBAR_WIDTH() {
    if (const Ref<Camera> camera = _SCROLLBAR_WIDTH == 0 ? Scene::FindCameraForObject(object) : nullptr) {
        _SCROLLBAR_WIDTH = QZCommon::QZTool::ConvertMillimeterToWorldLength(camera, kWidthMillimeters);
    }
    return _SCROLLBAR_WIDTH;
}

void Kit2dUIScrollbarExt::InitScrollBar(float visibleAreaLength, float contentLength) {
    SetBarData(visibleAreaLength, contentLength);
    CreateThumb();
}

void Kit2dUIScrollbarExt::UpdateScrollBar(float visibleAreaLength, float contentLength) {
    SetBarData(visibleAreaLength, contentLength);
    UpdateScrollBarAppearance();
}

void Kit2dUIScrollbarExt::SetBarData(float visibleAreaLength, float contentLength) {
    SpriteScrollbar::UpdateScrollBar(visibleAreaLength, contentLength);
    Ref<Camera> camera = Scene::FindCameraForObject(object);
    if (!camera) camera = Camera::Main();
    if (!camera) return Log::Error("Kit2dUIScrollableArea.CalculateContentAndVisibleLength : Camera not found");
    object->SetPosition(camera->ViewportToWorld({1, 0, 0}) + kLeft * (2 * SCROLLBAR_WIDTH()));
    // Only x comes from the screen edge; the zeroed y puts the bar's origin at its parent's.
    object->SetLocalPosition({object->LocalPosition().x, 0, 0});
    // With a bar of 10 and a thumb of 0.5, the floor of 1 wins and 0.95 is drawn.
    thumbImgLength = (1 - SCROLLBAR_OFFSET_MULIPLE) * std::max(kShortestThumb * barLength, thumbLength);
}

void Kit2dUIScrollbarExt::CreateThumb() {
    if (object->ChildCount() > 0) return;
    thumb = Object::Create("Thumb", object);
    pivot = Object::Create("Pivot", thumb);
    const auto piece = [this](std::string name) {
        const Ref<Sprite> sprite = Object::Create(std::move(name), pivot)->Add<Sprite>();
        sprite->size = Vec2(1);
        sprite->material = mat;
        sprite->sortingOrder = 1;
        return sprite->object;
    };
    center = piece("Center");
    top = piece("Top");
    bot = piece("Bottom");
    UpdateScrollBarAppearance();
}

// With a bar of 10, a thumb of 2 and a flow of -0.1, the squash is 0.5 and the drawn length falls
// from 1.9 to 1.4. The pivot rises by 0.25, so the centre piece keeps its top edge at -0.0475 and
// its bottom moves up. A positive flow holds the bottom edge instead.
void Kit2dUIScrollbarExt::ResizeThumb(float flowAmount) {
    if (!pivot) return;
    const float squash = thumbLength > 0 ? std::abs(flowAmount) * barLength / thumbLength : 0;
    const float width = SCROLLBAR_WIDTH(), length = std::max(0.f, thumbImgLength - squash);
    center->SetLocalScale({width, length, 1});
    top->SetLocalScale(Vec3(width));
    bot->SetLocalScale(Vec3(width));
    top->SetLocalY(length / 2);
    bot->SetLocalY(-length / 2);
    const float pivotPosY = -thumbImgLength * (1 + SCROLLBAR_OFFSET_MULIPLE) / 2;
    pivot->SetLocalY(pivotPosY - Sign(flowAmount) * (thumbImgLength - length) / 2);
}

void Kit2dUIScrollbarExt::OnLateFrame() {
    // The slack keeps rounding at either end from squashing a thumb at rest.
    const bool beyond = rawPosition < -kSlack || rawPosition > 1 + kSlack;
    ResizeThumb(beyond ? rawPosition - Clamp01(rawPosition) : 0);
}

Tween Kit2dUIScrollbarExt::Fade(float alpha, float seconds) {
    // A hide that is still waiting would put the bar out in the middle of the next swipe.
    Tween::KillOf(this);
    return Tween::Field(this, mat->color.a, alpha, seconds).Easing(Ease::Linear).Id(object->name);
}

REGISTER_DERIVED(Kit2dUIScrollbarExt, SpriteScrollbar);

} // namespace dawdle
