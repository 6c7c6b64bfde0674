/*
 * Drives a sideways scroll area as a row of pages. Two states run side by side: the scroll area's
 * value, 0 at the first page and 1 at the last, and `pageIndex`, which decides what the page
 * objects stand for. OnCreate must find its parts first; a ring then waits for SetPageCount to
 * place its pages, and for SetPageIndex or Invalidate to have them filled. A drag runs from Press
 * to Release, which picks a target, tweens the value there and moves the index.
 */
#include "ui/widgets/sprite_pager.h"

#include "engine/core/time.h"
#include "engine/physics3d/collider3d.h"
#include "engine/render/renderer.h"

namespace dawdle {
namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr int kRingSize = 3;

bool Warn(std::string_view message) {
    Log::WriteDeveloperWarning(message);
    return false;
}

// One margin fewer than there are cells: 5 columns of width 2 with margins of 0.5 make 2.5 * 5 -
// 0.5 = 12.
Vec2 GridSize(const Kit2dUIScrollPage& pager) {
    return (pager.levelSize + pager.packageMargin) * Vec2(pager.packageWidth, pager.packageHeight) -
           pager.packageMargin;
}

} // namespace

void PackagePage::Reset(const Kit2dUIScrollPage& pager) {
    packageWidth = pager.packageWidth;
    packageHeight = pager.packageHeight;
    const int count = packageWidth * packageHeight;
    while (std::ssize(levels) < count) levels.push_back(Instantiate(pager.levelTemplate, object));
    for (int i = 0; i < count; ++i) {
        const Vec2 cell(i % packageWidth, i / packageWidth);
        // In a grid 12 wide with cells as wide as 2 and margins of 0.5, column 0 lands at (2 - 12)
        // / 2 = -5 and column 4 at 2.5 * 4 - 5 = 5. Rows count downwards, so y is negated below.
        const Vec2 fromMiddle =
            (pager.levelSize + pager.packageMargin) * cell + (pager.levelSize - GridSize(pager)) / 2.f;
        levels[i]->SetLocalPosition({pager.packageOffset + fromMiddle * Vec2(1, -1), -1});
    }
}

bool Kit2dUIScrollPage::FindParts() {
    const Ref<SpriteScrollArea> area = object->Get<SpriteScrollArea>();
    if (!area) return Warn("Can't find 'Kit2dUIScrollableArea' component.");
    if (!object->Get<BoxCollider3D>()) return Warn("Can't find 'BoxCollider' component.");
    if (!pageCamera) return Warn("'Page Camera' must be set.");
    if (eventListener) {
        // UpdatePage casts the listener to IScrollLevel when `useLevelPackage` is set, so it has
        // to be looked up as one here. A plain pager may go without a listener.
        listener = useLevelPackage ? eventListener->Get<IScrollLevel>() : eventListener->Get<IScrollPage>();
        if (useLevelPackage && !listener) return Warn("Event Listener must inherit 'IScrollLevel'");
    }
    // Set last: a null `scroll` tells OnEnable, OnDisable and SetPageCount that the setup failed.
    scroll = area;
    return true;
}

void Kit2dUIScrollPage::OnCreate() {
    if (!FindParts()) return;
    scroll->way = ScrollWay::Right;
    scroll->inertia = false;
    scroll->visibleLength = pageLengthIsScreen ? pageCamera->ScreenExtents().width : pageGap;
    if (!designInEditor) return CreatePage(kRingSize);
    pages = customPages;
    SetPageCount(static_cast<int>(pages.size()));
}

void Kit2dUIScrollPage::OnEnable() {
    if (!scroll) return;
    scroll->onDown.Subscribe(this, [this] { Press(); });
    scroll->onRelease.Subscribe(this, [this] { Release(); });
}

void Kit2dUIScrollPage::OnDisable() {
    if (!scroll) return;
    scroll->onDown.Unsubscribe(this);
    scroll->onRelease.Unsubscribe(this);
}

void Kit2dUIScrollPage::SetPageIndex(int index) {
    index = Clamped(index);
    // An unchanged index still refreshes the pages, but OnChangedPage is not called.
    if (std::exchange(pageIndex, index) == index) return Invalidate();
    // The ring must shift first, since PageAt counts from the new `pageIndex`: at page 4 its
    // objects stand for 3, 4 and 5.
    if (!designInEditor) UpdatePages();
    Invalidate();
    UpdateIcons();
    if (listener) listener->OnChangedPage(*this, PageAt(pageIndex), pageIndex);
}

void Kit2dUIScrollPage::SetPageCount(int count) {
    if (!scroll || std::exchange(pageCount, count) == count) return;
    // 5 pages have 4 steps between them, so a page is 0.25 of the scroll value and, at a
    // sensitivity of 0.2, the threshold is 0.05. A single page would divide by zero.
    valuePerPage = count < 2 ? 1 : 1 / static_cast<float>(count - 1);
    threshold = std::min(1.f, valuePerPage * movementSensitivity);
    pageIndex = 0;
    Rewind();
    UpdateIcons();
}

void Kit2dUIScrollPage::SetPageGap(float gap) {
    if (std::exchange(pageGap, gap) == gap || !scroll) return;
    scroll->visibleLength = gap;
    Rewind();
}

void Kit2dUIScrollPage::Rewind() {
    UpdatePages();
    scroll->SetValue(0);
    scroll->contentLength = scroll->visibleLength * static_cast<float>(pageCount);
}

void Kit2dUIScrollPage::CreatePage(int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<Object> page =
            pageTemplate ? Instantiate(pageTemplate, scroll->content) : Object::Create("Page", scroll->content);
        if (useLevelPackage) page->GetOrAdd<PackagePage>()->Reset(*this);
        pages.push_back(page);
    }
}

void Kit2dUIScrollPage::UpdatePages() {
    // Designed pages are topped up with template copies when the count exceeds them; a negative
    // number makes none.
    if (designInEditor) CreatePage(pageCount - static_cast<int>(pages.size()));
    int index = designInEditor ? 0 : pageIndex - 1;
    for (const Ref<Object>& page : pages) {
        page->name = fmt::format("Page{}", index);
        page->SetLocalPosition({scroll->visibleLength * static_cast<float>(index), 0, 0});
        page->SetActive(index >= 0 && index < pageCount);
        ++index;
    }
}

void Kit2dUIScrollPage::Invalidate() {
    if (pageCount == 0) return;
    if (pageIndex >= pageCount) return Log::DeveloperWarning("Wrong page index.");
    for (int i = 0; designInEditor && autoDeactivePage && i < std::ssize(pages); ++i) {
        // The three that stay are spared, or a finger on one of their buttons would lose it.
        if (std::abs(i - pageIndex) > 1 || i >= pageCount) pages[i]->SetActive(false);
    }
    for (const int index : {pageIndex, pageIndex - 1, pageIndex + 1}) {
        if (index >= 0 && index < pageCount) UpdatePage(index);
    }
}

void Kit2dUIScrollPage::UpdatePage(int index) {
    const Ref<Object> page = PageAt(index);
    page->SetActive(true);
    if (!listener) return;
    listener->OnUpdatePage(*this, page, index);
    const Ref<PackagePage> package = page->Get<PackagePage>();
    if (designInEditor || !useLevelPackage || !package) return;
    const int perPage = packageWidth * packageHeight;
    for (int i = 0; i < perPage; ++i) {
        // A button stays hidden unless the listener enables it.
        bool enable = false;
        // Levels are numbered through all pages: with 25 to a page, button 3 of page 2 is level 3
        // + 25 * 2 = 53.
        listener.As<IScrollLevel>()->OnUpdateLevel(*this, (*package)[i], index, i + perPage * index, enable);
        (*package)[i]->SetActive(enable);
    }
}

// Used only when UpdateIcons first makes the row, so a later change of page size does not move the
// icons.
float Kit2dUIScrollPage::IconDistance() const {
    const bool designed = designInEditor && pageIndex < std::ssize(pages);
    if (const Ref<Renderer> look = designed ? pages[pageIndex]->Get<Renderer>() : nullptr) {
        return iconMargin + look->WorldBounds().size.y / 2;
    }
    return useLevelPackage ? iconMargin + GridSize(*this).y / 2 : iconMargin;
}

void Kit2dUIScrollPage::UpdateIcons() {
    if (pageIconAlign == PAGE_ICON_ALIGN::DISABLE) return;
    if (!iconsParent) {
        iconsParent = Object::Create("PageIcons", object);
        iconsParent->SetLocalY(pageIconAlign == PAGE_ICON_ALIGN::TOP ? IconDistance() : -IconDistance());
        activeIcon = Instantiate(activePageIcon, iconsParent);
        pageIcons.push_back(activeIcon);
    }
    while (std::ssize(pageIcons) < pageCount) pageIcons.push_back(Instantiate(deactivePageIcon, iconsParent));
    // The one active icon moves to the current place and the others close up around it. At least
    // `pageCount` - 1 others remain, which keeps the insertion point in range.
    std::erase(pageIcons, activeIcon);
    pageIcons.insert(pageIcons.begin() + pageIndex, activeIcon);
    for (int i = 0; i < std::ssize(pageIcons); ++i) {
        pageIcons[i]->SetActive(i < pageCount);
        // Centres the row: 4 icons 0.5 apart sit at -0.75, -0.25, 0.25 and 0.75.
        pageIcons[i]->SetLocalPosition({iconOffset * static_cast<float>(2 * i - (pageCount - 1)) / 2, 0, 0});
    }
}

void Kit2dUIScrollPage::ChangePage(int index, bool withAnimation, float duration) {
    index = Clamped(index);
    if (withAnimation) {
        // GoTo must run before SetPageIndex, because it does nothing for the page that is already
        // current.
        GoTo(index, duration);
    } else if (index != pageIndex) {
        // A running tween would go on to overwrite the value set here.
        StopTween();
        scroll->SetValue(ValueOf(index));
    }
    SetPageIndex(index);
}

void Kit2dUIScrollPage::GoTo(int index, float duration) {
    if (Clamped(index) != pageIndex) TweenTo(ValueOf(Clamped(index)), duration);
}

void Kit2dUIScrollPage::GoToNextPage() {
    if (pageIndex + 1 < pageCount) ChangePage(pageIndex + 1, true, kTurnSeconds);
}

void Kit2dUIScrollPage::GoToPrevPage() {
    if (pageIndex > 0) ChangePage(pageIndex - 1, true, kTurnSeconds);
}

void Kit2dUIScrollPage::Press() {
    if (pageCount < 2) return;
    StopTween();
    downValue = scroll->Value();
    pressTime = Time::RealNow();
}

// May return -1 or `pageCount`; Release clamps it.
int Kit2dUIScrollPage::TargetPage(float delta, float seconds) const {
    const bool quick = seconds < accelerationThresholdTime;
    // With a threshold of 0.05 and a sensitivity of 0.5, a press of 0.2 s has to move more than
    // 0.05 * 0.5 * 0.2 = 0.005, a slow drag more than 0.05.
    const bool turns =
        quick ? std::abs(delta) > threshold * accelerationSensitivity * seconds : std::abs(delta) > threshold;
    if (!turns) return pageIndex;
    const int neighbour = pageIndex + (delta > 0 ? 1 : -1);
    if (pageLengthIsScreen) return neighbour;
    const int inView = std::max(0, RoundToInt(scroll->Scrolled() / pageGap));
    // A quick swipe too short to bring another page nearest still turns one page; a slow drag
    // springs back.
    return quick && inView == pageIndex ? neighbour : inView;
}

void Kit2dUIScrollPage::Release() {
    if (pageCount < 2) return;
    const float delta = scroll->Value() - downValue;
    // The press may have stopped a tween halfway. The rest of the way is finished here in
    // proportion: half a page off takes 0.25 s.
    if (delta == 0) {
        const float way = std::abs(scroll->Value() - ValueOf(pageIndex));
        if (!Approximately(scroll->Value(), ValueOf(pageIndex))) {
            TweenTo(ValueOf(pageIndex), kTurnSeconds * way / valuePerPage);
        }
        return;
    }
    const int target = Clamped(TargetPage(delta, Time::RealNow() - pressTime));
    // What the finger already covered is taken off the time: a quarter page leaves 0.375 s. Past a
    // whole page this turns negative, and TweenTo raises it to 0.
    TweenTo(ValueOf(target), kTurnSeconds * (1 - std::abs(delta) / valuePerPage));
    if (target != pageIndex) SetPageIndex(target);
}

void Kit2dUIScrollPage::TweenTo(float destination, float duration) {
    // A tween already on its way there runs on; one bound for another place is stopped and
    // replaced.
    if (std::exchange(prevDestinationValue, destination) != destination) StopTween();
    if (IsTweening()) return;
    tweener = Tween::Between(scroll, scroll->Value(), destination, std::max(duration, 0.f), [this](float value) {
                  scroll->SetValue(value);
              }).OnComplete(this, [this] {
        // The listener gets the page from before the move, so `prevPageIndex` may only be updated
        // afterwards. A drag that springs back sends this too.
        if (eventListener) eventListener->Send("OnCompleteSwipe", prevPageIndex, Receiver::Optional);
        prevPageIndex = pageIndex;
    });
}

REGISTER_COMPONENT(PackagePage, levels);
REGISTER_COMPONENT(Kit2dUIScrollPage, pageGap, iconOffset, iconMargin, packageWidth, packageHeight, designInEditor,
                   useLevelPackage, autoDeactivePage, pageCamera, packageMargin, packageOffset, pageTemplate,
                   levelTemplate, levelSize, eventListener, customPages, activePageIcon, deactivePageIcon,
                   pageIconAlign, pageLengthIsScreen, movementSensitivity, accelerationThresholdTime,
                   accelerationSensitivity, PageIndex, SetPageIndex, PageCount, SetPageCount, GoToNextPage,
                   GoToPrevPage, IsTweening);

} // namespace dawdle
