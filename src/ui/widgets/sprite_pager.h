#pragma once

#include <vector>

#include "engine/sprites/sprite_camera.h"
#include "engine/sprites/sprite_scroll_area.h"
#include "engine/tween/tween.h"

namespace dawdle {

class Kit2dUIScrollPage;

/// Fills the pages of a sprite pager as they come into use.
class IScrollPage {
public:
    virtual ~IScrollPage() = default;
    virtual void OnChangedPage(Kit2dUIScrollPage& pager, Ref<Object> page, int pageIndex) = 0;
    /// The object now stands for that page.
    virtual void OnUpdatePage(Kit2dUIScrollPage& pager, Ref<Object> page, int pageIndex) = 0;
};

/// The same for pages of level buttons.
class IScrollLevel : public IScrollPage {
public:
    /// `enable` takes whether the button is shown.
    virtual void OnUpdateLevel(Kit2dUIScrollPage& pager, Ref<Object> button, int pageIndex, int levelIndex,
                               bool& enable) = 0;
};

/// The grid of level buttons on one page.
class PackagePage : public Component {
public:
    std::vector<Ref<Object>> levels; ///< row by row from the top left
    int packageWidth = 0;
    int packageHeight = 0;

    /// Makes the missing buttons and places them all.
    void Reset(const Kit2dUIScrollPage& pager);
    /// Empty past the end.
    Ref<Object> operator[](int index) const { return index < std::ssize(levels) ? levels.at(index) : nullptr; }
};

enum class PAGE_ICON_ALIGN { DISABLE, TOP, BOTTOM };

/// Turns the sideways sprite scroll area on its object into a pager.
class Kit2dUIScrollPage : public Component {
public:
    float pageGap = 0;       ///< a page's length, unless `pageLengthIsScreen`
    float iconOffset = 0.5f; ///< from one page icon to the next
    float iconMargin = 1;    ///< from the page to the icons
    int packageWidth = 5;    ///< columns of level buttons
    int packageHeight = 5;
    bool designInEditor = true; ///< the pages are `customPages`, not a ring of three copies of the template
    bool useLevelPackage = false;
    bool autoDeactivePage = true; ///< only the current designed page and its neighbours are active
    Ref<SpriteCamera> pageCamera;
    Vec2 packageMargin{0};
    Vec2 packageOffset{0};
    Ref<Object> pageTemplate; ///< an empty object when unset
    Ref<Object> levelTemplate;
    Vec2 levelSize{0};
    Ref<Object> eventListener; ///< carries the listener, and is sent "OnCompleteSwipe"
    std::vector<Ref<Object>> customPages;
    Ref<Object> activePageIcon, deactivePageIcon;
    PAGE_ICON_ALIGN pageIconAlign = PAGE_ICON_ALIGN::DISABLE;
    bool pageLengthIsScreen = true;
    float movementSensitivity = 0.2f;       ///< the share of a page that a slow drag must pass
    float accelerationThresholdTime = 0.3f; ///< a shorter press is a quick swipe
    float accelerationSensitivity = 0.5f;

    int PageIndex() const { return pageIndex; }
    /// Refreshes the pages; it does not scroll.
    void SetPageIndex(int index);
    int PageCount() const { return pageCount; }
    void SetPageCount(int count);
    float PageGap() const { return pageGap; }
    void SetPageGap(float gap);
    /// Has the listener fill the current page and its neighbours.
    void Invalidate();
    void ChangePage(int index, bool withAnimation, float duration);
    /// Scrolls there and leaves `PageIndex` as it is.
    void GoTo(int index, float duration);
    void GoToNextPage();
    void GoToPrevPage();
    bool IsTweening() const { return tweener.IsAlive(); }
    void StopTween() { tweener.Kill(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool FindParts();
    int Clamped(int index) const { return Clamp(index, 0, std::max(0, pageCount - 1)); }
    float ValueOf(int index) const { return valuePerPage * static_cast<float>(index); }
    /// The object that stands for the current page or a neighbour.
    Ref<Object> PageAt(int index) const { return pages.at(designInEditor ? index : index - pageIndex + 1); }
    void CreatePage(int count);
    void Rewind();
    void UpdatePages();
    void UpdatePage(int index);
    void UpdateIcons();
    float IconDistance() const;
    void Press();
    void Release();
    int TargetPage(float delta, float seconds) const;
    void TweenTo(float destination, float duration);

    Ref<SpriteScrollArea> scroll;
    Ref<IScrollPage> listener;
    std::vector<Ref<Object>> pages; ///< the designed ones, or the ring: previous, current, next
    int pageIndex = 0;
    int pageCount = 0;
    int prevPageIndex = 0; ///< before the last completed move
    float valuePerPage = 1;
    float threshold = 0;
    float downValue = 0;
    float pressTime = 0;
    float prevDestinationValue = 0;
    Tween tweener;
    Ref<Object> iconsParent, activeIcon;
    std::vector<Ref<Object>> pageIcons;
};

} // namespace dawdle
