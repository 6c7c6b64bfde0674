#pragma once

#include "support/fingers.h"

namespace dawdle::test {

/// One object, named "it", under a sprite camera named "cam" that shows 11.25 x 20 units.
inline Ref<Object> Staged(const std::string& yaml) {
    const Ref<Object> stage = Spawn(
        "children: [{name: cam, tag: MainCamera, position: [0, 0, -100], SpriteCamera: {}},"
        "{name: it, " +
        yaml + "}]");
    return stage->Find("it");
}

/// The screen point over a place on that stage.
inline Vec2 At(float x, float y) {
    return Vec2(540, 960) + Vec2(x, y) * 96.f;
}

inline void Swipe(Vec2 from, Vec2 to, int frames) {
    PressAt(from);
    SlideTo(to, frames);
    LiftFinger();
}

} // namespace dawdle::test
