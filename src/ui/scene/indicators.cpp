/*
 * Lays a dimming sheet with a text over a screen, in two ways. `IndicatorWithMessage` builds its
 * canvas, panel and label in code and is reached through one static instance, which is switched on
 * and off rather than made anew. `MessageBlock` works on objects given to it, hangs itself under a
 * camera and sizes them to that camera's view.
 */
#include "ui/scene/indicators.h"

#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/toolkit/scene_object_ext.h"

namespace dawdle {
namespace {

constexpr int kIndicatorOrder = 50;
/// The indicator's measures are those of a small phone.
constexpr Vec2 kIndicatorScreen{640, 960};
constexpr float kFadeSeconds = 0.3f;
constexpr float kMessageScale = 0.022500057f;

} // namespace

void IndicatorWithMessage::Show(const std::string& message) {
    Initialize();
    instance->object->SetActive(true);
    instance->SetText(message);
}

void IndicatorWithMessage::Hide() {
    // Only a shown one has anything to hide: one made here would stay behind in whatever scene unlocked.
    if (instance) instance->object->SetActive(false);
}

void IndicatorWithMessage::Initialize() {
    if (instance) return;
    const Ref<Object> holder = Object::Create("__IndicatorWithMessage__");
    holder->Add<Canvas>([](Canvas& canvas) {
        canvas.sortingOrder = kIndicatorOrder;
        canvas.referenceSize = kIndicatorScreen;
        canvas.touchable = false;
    });
    instance = holder->Add<IndicatorWithMessage>();
}

void IndicatorWithMessage::SetText(const std::string& text) {
    // Without a label the text is dropped after the assertion.
    if (Debugger::Assert(message, "IndicatorWithMessage.Text : Message is null.")) message->SetText(text);
}

void IndicatorWithMessage::OnCreate() {
    // A label that was already assigned is kept, and no panel is built.
    if (message) return;
    const Ref<Object> panel = Object::Create("Panel", object);
    panel->Add<UiRect>([](UiRect& rect) { rect.anchor = UiAnchor::Stretch; });
    panel->Add<Image>()->color = kBlack.WithAlpha(0.8f);
    const Ref<Object> label = Object::Create("Text", panel);
    label->Add<UiRect>([](UiRect& rect) {
        rect.anchor = UiAnchor::StretchX;
        rect.size.y = 100;
    });
    message = label->Add<Text>([](Text& text) {
        text.size = 30;
        text.bestFit = true;
        text.color = kWhite;
    });
}

void MessageBlock::Show(Ref<Camera> cam) {
    // Parenting comes first, because the local position set below is measured from the camera.
    object->SetParent(cam->object);
    object->SetActive(true);
    QZCommon::SceneObjectExt2::FadeIn(plane, kFadeSeconds, fadeTarget);
    QZCommon::SceneObjectExt2::Round(circle, 28, 60, false);
    object->SetLocalPosition({ViewExtents(*cam).Center(), 1});
    UpdateScale(cam);
}

void MessageBlock::Hide() {
    // Switching the object off here would cut the fade short, so that is left to the callback. It
    // holds the object instead of `this` and tests it, as the block may be destroyed before the
    // callback runs.
    QZCommon::SceneObjectExt2::FadeOut(plane, kFadeSeconds, false, [block = object] {
        if (block) block->SetActive(false);
    });
}

void MessageBlock::UpdateScale(Ref<Camera> cam) {
    if (!Debugger::Assert(cam)) return;
    const Vec3 view = GetCameraScale(cam);
    // The width alone sizes the spinner and the text, so neither is stretched. For a view of 10 by
    // 16 the circle's scale is 10, the message's about 0.225 at a height of -1.5, and the plane's
    // 10 by 16.
    circle->SetLocalScale(Vec3(view.x));
    message->SetLocalScale(Vec3(view.x * kMessageScale));
    message->SetLocalPosition({0, view.x * -0.15f, 1});
    plane->SetLocalScale(view);
}

Vec3 MessageBlock::GetCameraScale(Ref<Camera> cam) {
    return {ViewExtents(*cam).Size(), 1};
}

void MessageBlock::SetPlaneColor(Color color) {
    plane->Get<Sprite>()->color = color;
}

REGISTER_COMPONENT(IndicatorWithMessage, message, GetText, SetText);
REGISTER_COMPONENT(MessageBlock, circle, message, plane, fadeTarget, GetText, SetText, Show, Hide, SetPlaneColor);

} // namespace dawdle
