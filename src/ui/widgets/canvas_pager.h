#pragma once

#include <vector>

#include "engine/ui/scroll_area.h"
#include "engine/ui/toggle.h"

namespace dawdle {

enum class INDICATOR_POSITION { TOP, BOTTOM };

/// Turns the horizontal scroll area on its object into a pager of its content's children.
class UScrollPage : public Component, public DragHandler {
public:
    int pageGap = 0;
    float transferSpeed = 10;        ///< share of the way that is left, per second
    float swipeMoveThreshold = 5;    ///< the least movement per frame of a quick swipe
    float swipeTimeThreshold = 0.3f; ///< and its longest time
    bool useIndicator = false;       ///< shows a row of dots
    float indicatorFromScroll = 10;
    INDICATOR_POSITION indicatorPosition = INDICATOR_POSITION::BOTTOM;
    Asset<Picture> indicatorSelected;
    Asset<Picture> indicatorUnselected;
    Event<int, Ref<UiRect>> onAppearPage;
    Event<int, Ref<UiRect>> onDisappearPage;

    /// The page nearest to the middle; -1 without pages.
    int CurrentIndex() const;
    /// Jumps there. An index without a page is ignored.
    void SetCurrentIndex(int index);
    int PageCount() const { return static_cast<int>(pages.size()); }
    void AddPage(Ref<UiRect> page);
    /// Detaches the page and hands it back.
    Ref<UiRect> RemovePage(int index);
    /// Glides there.
    void MoveTo(int index);
    void MoveNext() { SetCurrentIndex(CurrentIndex() + 1); }
    void MovePrev() { SetCurrentIndex(CurrentIndex() - 1); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { InvalidatePages(); }
    void OnFrame() override;
    void OnDisable() override;

private:
    void Adopt(Ref<UiRect> page);
    void ArrangePages();
    void InvalidatePages();
    void BuildIndicators();
    Ref<Toggle> MakeIndicator() const;
    void UpdateIndicators();

    Ref<ScrollArea> scrollRect;
    Ref<UiRect> scrollRectTF; ///< the view
    Ref<UiRect> content;
    std::vector<Ref<UiRect>> pages;
    std::vector<int> visiblePages;
    Ref<ToggleGroup> indicatorRoot;
    std::vector<Ref<Toggle>> indicators;
    Vec2 indicatorSize{0};
    Vec3 destination{0};
    bool dragging = false;
    // As the drag began.
    float downValue = 0;
    float pressTime = 0;
    int beginDragIndex = 0;
};

/// A scroll area that leaves drags along its locked axis to its ancestors, as a list inside a pager must.
class UScrollRect : public ScrollArea {
public:
    /// Parent first, up to the root.
    template <class T, class Action>
    void DoForParents(Action action) {
        for (Ref<Object> at = object->Parent(); at; at = at->Parent()) {
            for (const Ref<T>& component : at->GetAll<T>()) action(*component);
        }
    }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void PassUp(void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event);

    bool routeToParent = false;
};

} // namespace dawdle
