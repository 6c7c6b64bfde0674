#pragma once

#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace dawdle {

/// The components of one object that matter to a canvas, found in a single pass. For walks that run no game code.
struct UiElement {
    explicit UiElement(const Object& object);

    /// What its group and its control do to the opacity of the branch.
    float Opacity() const;

    UiRect* rect = nullptr;
    Canvas* canvas = nullptr;
    // These are null while disabled.
    Graphic* graphic = nullptr;
    Text* text = nullptr;
    CanvasGroup* group = nullptr;
    UiMask* mask = nullptr;
    UiControl* control = nullptr;
};

} // namespace dawdle
