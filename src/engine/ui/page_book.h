#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace dawdle {

/// A book on a canvas whose leaves a finger turns. The object's rectangle is the open spread, with the spine down its
/// middle. A drag from the right page towards the left turns a leaf forward and one from the left page back, the leaf
/// following the finger and falling whichever way is nearer when it lifts; a tap on a page turns it.
///
/// Pages go in pairs: `currentPage` is the page on the right of the open spread, and the one before it is on the left.
/// At 0 the front cover lies alone on the right; at the page count the back cover lies alone on the left.
class PageBook : public Component, public PressHandler {
public:
    std::vector<Asset<Picture>> bookPages;
    int currentPage = 0;
    float flipSeconds = 0.45f; ///< for a leaf let go, or tapped, to fall the whole way
    bool interactable = true;
    Ref<Image> leftPage, rightPage; ///< the open spread
    Ref<Image> leafFront;           ///< the turning leaf over the right half, pivoted at the spine
    Ref<Image> leafBack;            ///< the turning leaf over the left half, pivoted at the spine
    Event<> onFlip;                 ///< after each whole turn, with `currentPage` already moved on

    int PageCount() const { return static_cast<int>(bookPages.size()); }
    bool IsFlipping() const { return direction != 0; }
    bool CanFlipForward() const { return currentPage + 2 <= PageCount(); }
    bool CanFlipBack() const { return currentPage >= 2; }
    /// Turns a whole leaf, unless one is turning already or the book is at that end.
    void FlipForward();
    void FlipBack();

    void OnEnable() override { Show(); }
    void OnLateFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHold(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    /// The page at an index, or none beyond either cover.
    Asset<Picture> Page(int index) const;
    /// How far the finger has carried the leaf, 0 to 1.
    float Carried(Vec2 screenPoint) const;
    void Begin(int way);
    void Show();

    int direction = 0;  ///< 1 forward, -1 back, 0 still
    float progress = 0; ///< of the turning leaf, 0 to 1
    float target = -1;  ///< where a falling leaf goes, 0 or 1; negative while a finger holds it
    bool held = false;  ///< a finger carries the leaf
    bool moved = false; ///< the finger has dragged since its press
    int pressSide = 0;  ///< 1 right page, -1 left page
};

} // namespace dawdle
