/*
 * Keeps a menu page and its handle in step by turning the world height of one into a share of its
 * travel and giving the other the same share. While isDraging is set the handle leads and OnDrag
 * moves both; otherwise OnScrollView lets the page lead. OnPhysicsStep separately samples the
 * movement every 0.2 seconds to choose the arrows.
 */
#include "shell/scroll_handle.h"

#include "engine/core/core.h"

namespace dawdle {
namespace {

constexpr float kArrowSeconds = 0.2f;

} // namespace

void mainUI_huaTiao::Travel::Put(Ref<Object> object, float share) const {
    object->SetPositionXY({object->Position().x, Lerp(from, to, share)});
}

mainUI_huaTiao::Travel mainUI_huaTiao::PageTravel() const {
    // The page hangs from the top of the view, and one too short to scroll stays there.
    const float top = RectOf(*scrollView->object).WorldCorners()[1].y;
    // With the top at 10 and the end mark at 14, a page at 11 has share 0.25. With the mark at 8,
    // both ends become 10 and the page cannot move.
    return {top, std::max(top, scrollViewContentMaxYObj->Position().y)};
}

mainUI_huaTiao::Travel mainUI_huaTiao::HandleTravel() const {
    // Share 0 is the Max mark, matching a page at the top.
    return {huaDongTiaoMaxYObj->Position().y, huaDongTiaoMinYObj->Position().y};
}

void mainUI_huaTiao::OnEnable() {
    isDraging = false;
    checkMouseTimer = 0;
    lastNormalizedPosition = scrollView->NormalizedPosition().y;
    ShowArrows(0);
}

void mainUI_huaTiao::OnScrollView() {
    if (!isDraging) HandleTravel().Put(object, PageTravel().ShareAt(Page()->Position().y));
}

void mainUI_huaTiao::ScrollTo(const std::string& tileName) {
    // The tile's world height is compared with half the screen's height in pixels: on a 1920
    // screen a tile at 500 asks for a rise of 460.
    const float rise = Screen::Height() / 2.f - Page()->FindDeep(tileName)->Position().y;
    scrollView->StopMovement();
    PageTravel().Put(Page(), PageTravel().ShareAt(Page()->Position().y + rise));
}

void mainUI_huaTiao::OnBeginDrag(const PointerEvent& event) {
    isDraging = true;
    pointer = event.position;
    lastMousePos = event.pressPosition;
    scrollView->StopMovement();
}

void mainUI_huaTiao::OnDrag(const PointerEvent& event) {
    pointer = event.position;
    const float share = HandleTravel().ShareAt(pointer.y);
    HandleTravel().Put(object, share);
    PageTravel().Put(Page(), share);
}

void mainUI_huaTiao::OnEndDrag(const PointerEvent&) {
    isDraging = false;
    ShowArrows(0);
}

void mainUI_huaTiao::OnPhysicsStep() {
    checkMouseTimer += Time::Delta();
    if (checkMouseTimer < kArrowSeconds) return;
    checkMouseTimer = 0;

    const float position = scrollView->NormalizedPosition().y;
    // The stored position is renewed during a drag too, so the first sample after it does not
    // count the whole drag as scrolling.
    const float scrolled = position - std::exchange(lastNormalizedPosition, position);
    if (!isDraging) return ShowArrows(scrolled);
    const Vec2 moved = pointer - std::exchange(lastMousePos, pointer);
    const bool onlySideways = moved.y == 0 && moved.x != 0;
    // A move of (5, 0) leaves the arrows as they were, (5, -2) lights the down arrows, and a
    // pointer at rest puts them all out.
    if (!onlySideways) ShowArrows(moved.y);
}

void mainUI_huaTiao::ShowArrows(float direction) {
    for (const auto& arrow : huaDongTiao_up) arrow->SetActive(direction > 0);
    for (const auto& arrow : huaDongTiao_down) arrow->SetActive(direction < 0);
}

REGISTER_COMPONENT(mainUI_huaTiao, scrollView, scrollViewContentMaxYObj, huaDongTiaoMaxYObj, huaDongTiaoMinYObj,
                   huaDongTiao_up, huaDongTiao_down, isDraging, OnScrollView, ScrollTo);

} // namespace dawdle
