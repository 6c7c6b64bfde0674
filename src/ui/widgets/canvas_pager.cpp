/*
 * Pages a scroll area by steering its content towards `destination`, the position that centres one
 * page. Children of the content are adopted and laid out in a row; OnFrame glides towards the
 * destination except during a drag, and the end of a drag picks the next one. Scrolling recomputes
 * which pages are in view, raises the appear and disappear events and refreshes the dots.
 * UScrollRect works on its own: it picks a route for a drag as it begins and keeps to it until the
 * end.
 */
#include "ui/widgets/canvas_pager.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace dawdle {
namespace {

constexpr float kArrived = 0.01f;
/// Pages that only touch the view's edge are out of it, whatever the rounding.
constexpr float kEdgeTolerance = 0.01f;

Ref<Object> MakeDotImage(std::string name, Ref<Object> parent, const Asset<Picture>& picture) {
    const Ref<Object> dot = Object::Create(std::move(name), parent);
    dot->Add<Image>([&](Image& image) {
        image.image = picture;
        image.preserveAspect = true;
        image.touchable = false;
    });
    return dot;
}

} // namespace

void UScrollPage::OnCreate() {
    scrollRect = object->Get<ScrollArea>();
    scrollRectTF = &RectOf(*object);
    // This is both the size of a dot and the spacing of the row; it stays 0 without a picture.
    if (indicatorSelected.get()) indicatorSize = indicatorSelected->PixelSize();
    content = scrollRect->content;
    if (!content) return Log::Error("UScrollPage.Start : Content is null.");
    // OnFrame moves the content itself, so the scroll area must not add a motion of its own or
    // pull the content back.
    scrollRect->inertia = false;
    scrollRect->movement = ScrollMovement::Unrestricted;
    // With the content's left edge as its pivot and the view's middle as its anchor, a content x
    // of -p centres the page at p.
    content->pivot = {0, 0.5f};
    content->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    for (const Ref<Object>& child : content->object->Children()) Adopt(&RectOf(*child));
    ArrangePages();
    // Snaps to the nearest page. Without pages the index is -1, which SetCurrentIndex ignores.
    SetCurrentIndex(CurrentIndex());
    BuildIndicators();
}

void UScrollPage::OnEnable() {
    scrollRect->onScrolled.Subscribe(this, [this](Vec2) { InvalidatePages(); });
    InvalidatePages();
}

void UScrollPage::OnDisable() {
    if (scrollRect) scrollRect->onScrolled.Unsubscribe(this);
    // A drag left on would keep OnFrame from gliding after the next enabling.
    dragging = false;
}

// The centred pivot makes a page's local position its middle, which CurrentIndex and MoveTo rely
// on. The page has no place in the row until ArrangePages runs.
void UScrollPage::Adopt(Ref<UiRect> page) {
    page->pivot = Vec2(0.5f);
    page->SetAnchors({0, 0.5f}, {0, 0.5f});
    pages.push_back(page);
}

// In a view 400 wide, three pages of 400 without a gap land at 200, 600 and 1000, and the content
// becomes 1200 wide. The destination is reset only when no page is left; otherwise it is for the
// caller to renew.
void UScrollPage::ArrangePages() {
    const Vec2 view = scrollRectTF->Size();
    float x = view.x / 2;
    for (const Ref<UiRect>& page : pages) {
        page->SetAnchoredPosition({x, 0});
        x += page->Size().x + static_cast<float>(pageGap);
    }
    content->SetSize(pages.empty() ? view : Vec2(view.x / 2 + pages.back()->AnchoredPosition().x, view.y));
    if (!pages.empty()) return;
    content->SetAnchoredPosition({0, 0});
    destination = content->object->LocalPosition();
}

int UScrollPage::CurrentIndex() const {
    if (!content) Log::Error("UScrollPage.CurrentIndex : Content is null.");
    if (!content || pages.empty()) return -1;
    // Flipping x turns the content's position into the point shown in the middle: at -550 that is
    // 550, and of pages at 200, 600 and 1000 the second is nearest. A tie goes to the lower index.
    const Vec3 middle = content->object->LocalPosition() * Vec3(-1, 1, 1);
    const auto nearest = std::ranges::min_element(
        pages, {}, [&](const Ref<UiRect>& page) { return Distance(page->object->LocalPosition(), middle); });
    return static_cast<int>(nearest - pages.begin());
}

// The range check lets MoveNext and MovePrev run off either end without effect. Setting the
// position along with the destination leaves OnFrame nothing to glide.
void UScrollPage::SetCurrentIndex(int index) {
    if (index < 0 || index >= PageCount()) return;
    MoveTo(index);
    content->object->SetLocalPosition(destination);
}

// Unlike SetCurrentIndex, this throws on an index out of range, unless there are no pages at all.
void UScrollPage::MoveTo(int index) {
    if (!pages.empty()) destination = pages.at(index)->object->LocalPosition() * Vec3(-1, 1, 1);
}

void UScrollPage::AddPage(Ref<UiRect> page) {
    page->object->SetParent(content->object, Keep::Local);
    Adopt(page);
    ArrangePages();
    // The first page has to be centred, as an empty content rests at 0; later ones leave the view
    // where it is.
    if (PageCount() == 1) SetCurrentIndex(0);
    BuildIndicators();
}

Ref<UiRect> UScrollPage::RemovePage(int index) {
    if (index < 0 || index >= PageCount()) {
        Log::Error("UScrollPage.RemovePage : Out of index");
        return {};
    }
    const Ref<UiRect> page = pages[index];
    pages.erase(pages.begin() + index);
    // The visible list holds indices, so it must follow the erasure: removing page 1 turns {0, 1,
    // 2} into {0, 1}. Stale entries would make InvalidatePages report the wrong page or read past
    // the end. The removed page gets no disappear event.
    std::erase(visiblePages, index);
    for (int& visible : visiblePages) visible -= visible > index;
    page->object->SetParent({}, Keep::Local);
    ArrangePages();
    SetCurrentIndex(CurrentIndex());
    BuildIndicators();
    return page;
}

void UScrollPage::OnFrame() {
    if (dragging || !content) return;
    const Vec3 next = Lerp(content->object->LocalPosition(), destination, transferSpeed * Time::Delta());
    // A share of the remaining way never quite arrives, so the last stretch is closed in one step.
    content->object->SetLocalPosition(Distance(next, destination) < kArrived ? destination : next);
}

void UScrollPage::OnBeginDrag(const PointerEvent&) {
    if (!content) return;
    dragging = true;
    beginDragIndex = CurrentIndex();
    downValue = content->object->LocalPosition().x;
    pressTime = Time::RealNow();
}

void UScrollPage::OnEndDrag(const PointerEvent&) {
    // An end without a begin, or after the pager was disabled, is dropped here.
    if (!std::exchange(dragging, false)) return;
    // The floor keeps the division below from meeting a zero time.
    const float seconds = std::max(Time::RealNow() - pressTime, Time::kFrameStep);
    const int index = CurrentIndex();
    // A drag that was slow or already reached another page settles on the nearest one.
    if (index != beginDragIndex || seconds >= swipeTimeThreshold) return MoveTo(index);
    // A swipe of -120 in 0.2 seconds at 60 frames per second makes -10 per frame, which beats a
    // threshold of 5 and goes to the next page. A weaker one leaves the destination alone, and
    // OnFrame glides back.
    const float perFrame = Time::Delta() * (content->object->LocalPosition().x - downValue) / seconds;
    if (std::abs(perFrame) > swipeMoveThreshold) MoveTo(Clamp(index + (perFrame < 0 ? 1 : -1), 0, PageCount() - 1));
}

void UScrollPage::InvalidatePages() {
    if (!content) return;
    const auto inView = [this](const UiRect& page) {
        const auto corners = page.WorldCorners();
        const Vec2 low = object->ToLocal(corners[0]), high = object->ToLocal(corners[2]);
        return Rect::FromCorners(low + kEdgeTolerance, high - kEdgeTolerance).Overlaps(scrollRectTF->LocalRect());
    };
    std::vector<int> visible;
    for (int i = 0; i < PageCount(); ++i) {
        if (inView(*pages[i])) visible.push_back(i);
    }
    // Copies, as a listener may add or remove pages.
    const std::vector<int> before = std::exchange(visiblePages, visible);
    const std::vector<Ref<UiRect>> shown = pages;
    // Appearances are raised before disappearances, and visiblePages already holds the new state
    // when listeners run.
    for (const int i : visible) {
        if (std::ranges::count(before, i) == 0) onAppearPage.Raise(i, shown[i]);
    }
    for (const int i : before) {
        if (std::ranges::count(visible, i) == 0) onDisappearPage.Raise(i, shown[i]);
    }
    UpdateIndicators();
}

void UScrollPage::BuildIndicators() {
    if (!useIndicator) return;
    if (!indicatorRoot) {
        // The row hangs beside the scroll area, not inside it, so it does not scroll along. It is
        // built once and reused.
        const Ref<Object> row = Object::Create("Indicators", object->Parent());
        const float distance = scrollRectTF->Size().y / 2 + indicatorFromScroll;
        const float y = indicatorPosition == INDICATOR_POSITION::TOP ? distance : -distance;
        RectOf(*row).SetAnchoredPosition({0, y + scrollRectTF->AnchoredPosition().y});
        indicatorRoot = row->Add<ToggleGroup>();
    }
    while (indicators.size() < pages.size()) indicators.push_back(MakeIndicator());
    // Surplus dots go from the end; those that stay are placed anew, since the row's middle shifts
    // with the count.
    for (; indicators.size() > pages.size(); indicators.pop_back()) Destroy(indicators.back()->object);
    for (int i = 0; i < PageCount(); ++i) {
        const float place = static_cast<float>(i) - static_cast<float>(PageCount()) / 2;
        RectOf(*indicators[i]->object).SetAnchoredPosition({indicatorSize.x * place, 0});
    }
    UpdateIndicators();
}

Ref<Toggle> UScrollPage::MakeIndicator() const {
    const Ref<Object> dot = Object::Create("Indicator", indicatorRoot->object);
    RectOf(*dot).SetSize(indicatorSize);
    const Ref<Object> mark =
        MakeDotImage("Mark", MakeDotImage("Background", dot, indicatorUnselected), indicatorSelected);
    return dot->Add<Toggle>([&](Toggle& toggle) {
        // Dots only display the current page, so they take no input.
        toggle.interactable = false;
        toggle.disabledAlpha = 1;
        toggle.onMark = mark;
        toggle.group = indicatorRoot;
    });
}

void UScrollPage::UpdateIndicators() {
    const int current = CurrentIndex();
    for (int i = 0; i < std::ssize(indicators); ++i) indicators[i]->SetOn(i == current);
}

// Handlers on all ancestors get the event, not just those on the nearest.
void UScrollRect::PassUp(void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event) {
    DoForParents<DragHandler>([&](DragHandler& handler) { (handler.*method)(event); });
}

// The direction is not known yet, so both the ancestors and this area prepare.
void UScrollRect::OnPotentialDrag(const PointerEvent& event) {
    PassUp(&DragHandler::OnPotentialDrag, event);
    ScrollArea::OnPotentialDrag(event);
}

void UScrollRect::OnBeginDrag(const PointerEvent& event) {
    const Vec2 moved = glm::abs(event.delta);
    // In an area locked horizontally, a first move of (8, 3) goes to the ancestors and (3, 8)
    // stays here. Equal parts stay too.
    routeToParent = (!horizontal && moved.x > moved.y) || (!vertical && moved.x < moved.y);
    routeToParent ? PassUp(&DragHandler::OnBeginDrag, event) : ScrollArea::OnBeginDrag(event);
}

void UScrollRect::OnDrag(const PointerEvent& event) {
    routeToParent ? PassUp(&DragHandler::OnDrag, event) : ScrollArea::OnDrag(event);
}

void UScrollRect::OnEndDrag(const PointerEvent& event) {
    std::exchange(routeToParent, false) ? PassUp(&DragHandler::OnEndDrag, event) : ScrollArea::OnEndDrag(event);
}

REGISTER_COMPONENT(UScrollPage, pageGap, transferSpeed, swipeMoveThreshold, swipeTimeThreshold, useIndicator,
                   indicatorFromScroll, indicatorPosition, indicatorSelected, indicatorUnselected, onAppearPage,
                   onDisappearPage, CurrentIndex, SetCurrentIndex, PageCount, MoveTo, MoveNext, MovePrev);
REGISTER_DERIVED(UScrollRect, ScrollArea);

} // namespace dawdle
