#pragma once

#include <optional>
#include <vector>

#include "engine/ui/scroll_area.h"

namespace dawdle {

/// The handle beside a menu: follows the page, drags it, and lights arrows that say which way it is going.
class mainUI_huaTiao : public Component, public DragHandler {
public:
    Ref<ScrollArea> scrollView;
    Ref<Object> scrollViewContentMaxYObj;                      ///< marks where the page is when scrolled to its end
    Ref<Object> huaDongTiaoMaxYObj, huaDongTiaoMinYObj;        ///< the ends of the handle's track
    std::vector<Ref<Object>> huaDongTiao_up, huaDongTiao_down; ///< the arrows
    bool isDraging = false;

    /// The page has moved.
    void OnScrollView();
    /// Brings the tile of that name to the middle of the screen, as far as the page goes.
    void ScrollTo(const std::string& tileName);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    /// World heights between which something travels.
    struct Travel {
        float from, to;
        float ShareAt(float y) const { return InverseLerp(from, to, y); }
        void Put(Ref<Object> object, float share) const;
    };
    Travel PageTravel() const;
    Travel HandleTravel() const;
    Ref<Object> Page() const { return scrollView->content->object; }
    /// Above zero lights the up arrows, below zero the down arrows.
    void ShowArrows(float direction);

    Vec2 pointer{0}, lastMousePos{0};
    float lastNormalizedPosition = 0;
    float checkMouseTimer = 0;
};

} // namespace dawdle
