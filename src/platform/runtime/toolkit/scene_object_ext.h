#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween.h"

/// Tween shortcuts on scene objects.
namespace dawdle::QZCommon::SceneObjectExt2 {

/// Spins the object by whole turns at an even speed. A negative `dur` goes on for ever, with that period.
Tween Round(Ref<Object> go, int count, float dur, bool clockwise);

// These fade the object's own sprite, text or material. Without one they warn and give an empty tween.
/// From clear; the object and its renderer are switched on as it starts.
Tween FadeIn(Ref<Object> go, float duration, float targetAlpha = 1, Tween::Action onComplete = {});
/// At the end it switches off the object, or else only its renderer.
Tween FadeOut(Ref<Object> go, float duration, bool deActivate = true, Tween::Action onComplete = {});

} // namespace dawdle::QZCommon::SceneObjectExt2
