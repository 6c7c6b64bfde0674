/*
 * Builds tweens that turn an object or move the alpha of its colour. A fade first picks one
 * renderer, trying sprite, text and material in that order, and then reads and writes the alpha
 * through it.
 */
#include "platform/runtime/toolkit/scene_object_ext.h"

#include "engine/render/text.h"
#include "engine/sprites/sprite.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/platform.h"

namespace dawdle::QZCommon::SceneObjectExt2 {
namespace {

/// Looked up afresh at each step, since a renderer's material may be replaced while it fades.
Color& ColorOf(Renderer& renderer) {
    if (auto* sprite = dynamic_cast<Sprite*>(&renderer)) return sprite->color;
    if (auto* text = dynamic_cast<Text*>(&renderer)) return text->color;
    return renderer.OwnMaterial().color;
}

Ref<Renderer> FindColoredObject(Ref<Object> go) {
    if (const auto sprite = go->Get<Sprite>()) return sprite;
    if (const auto text = go->Get<Text>()) return text;
    // A renderer without a material has no colour to fade, so it counts as none.
    if (const auto renderer = go->Get<Renderer>(); renderer && renderer->material) return renderer;
    Debugger::LogWarning(fmt::format("SceneObject [{}] Has no color property", go->name));
    return {};
}

Tween FadeTo(Ref<Renderer> part, float alpha, float seconds) {
    return Tween::To(
        part, [part] { return ColorOf(*part).a; }, [part](float now) { ColorOf(*part).a = now; }, alpha, seconds);
}

} // namespace

Tween Round(Ref<Object> go, int count, float dur, bool clockwise) {
    Tween::CompleteOf(go);
    // Clockwise is negative: two clockwise turns make -720 degrees. The sign of `dur` only chooses
    // endless looping, so -2 gives loops of two seconds.
    const float degrees = 360.f * static_cast<float>(clockwise ? -count : count);
    return Tween::LocalRotate(go, {0, 0, degrees}, std::abs(dur), TurnKind::Full)
        .Easing(Ease::Linear)
        .Loops(dur < 0 ? Tween::kForever : 1);
}

Tween FadeIn(Ref<Object> go, float duration, float targetAlpha, Tween::Action onComplete) {
    const Ref<Renderer> part = FindColoredObject(go);
    if (!part) return {};
    // The earlier tween is completed before the alpha is cleared, since its end value could
    // otherwise overwrite the zero.
    Tween::CompleteOf(part);
    ColorOf(*part).a = 0;
    const auto show = [part] {
        part->SetEnabled(true);
        part->object->SetActive(true);
    };
    return FadeTo(part, targetAlpha, duration).OnStart(part, show).OnComplete(part, std::move(onComplete));
}

Tween FadeOut(Ref<Object> go, float duration, bool deActivate, Tween::Action onComplete) {
    const Ref<Renderer> part = FindColoredObject(go);
    if (!part) return {};
    return FadeTo(part, 0, duration).OnComplete(part, [part, deActivate, onComplete = std::move(onComplete)] {
        // The switching off comes before the caller's action, so an action that shows the object
        // again has the last word.
        deActivate ? part->object->SetActive(false) : part->SetEnabled(false);
        Quillora::Platform::SafeCallback(onComplete);
    });
}

} // namespace dawdle::QZCommon::SceneObjectExt2
