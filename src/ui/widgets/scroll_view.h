#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/camera.h"

namespace dawdle {

/// A row or column of items in the world that is dragged by its object's collider and settles on one of them.
class ScrollView : public Component {
public:
    Ref<Camera> viewCamera;      ///< the main camera when unset
    bool haveExpendSlot = false; ///< the items rest 2 units lower
    Ref<Object> itemRoot;        ///< a child, unscaled, and the parent of the items
    std::vector<Ref<Object>> items;
    float margin = 0; ///< how far a drag goes before it scrolls
    float scrollSensitivity = 1;
    float bounceBackSpeed = 1;    ///< 0 settles at once
    float bounceBackRate = 0.25f; ///< the share of the spacing that takes a drag to the neighbour
    Vec2 defaultDirection{1, 0};  ///< the axis of a single item
    Ref<Object> targetObject;     ///< is sent the three messages, with the view's object
    std::string messageScrollBegin, messageScroll, messageScrollEnd;
    Event<Ref<ScrollView>> onScrollBegin, onScroll, onScrollEnd;
    int currentIndex = 0;

    /// Settles on an item over `time` seconds, or at once.
    void SetScrollIndex(int index, float time);
    int GetScrollIndex() const { return currentIndex; }
    void ScrollEnd() { Notify(messageScrollEnd, onScrollEnd); }

    void OnCreate() override;
    void OnStart() override { SetScrollIndex(currentIndex, 0); }
    void OnFrame() override;

private:
    int Count() const { return static_cast<int>(items.size()); }
    Vec3 PlaceOf(int index) const { return items.at(index)->LocalPosition(); }
    Vec3 Pointer() const;
    bool PointerIsOver() const;
    void Press();
    void Drag();
    void Release();
    int NeighbourFor(Vec3 direction) const;
    void Notify(const std::string& message, const Event<Ref<ScrollView>>& callback);

    int targetIndex = 0; ///< the neighbour that the drag leads to
    bool marginLock = true;
    bool buttonDown = false;
    bool pressHit = false; ///< the press being followed began on the view
    Vec3 initPosition{0};
    // The item root and the pointer as the drag began.
    Vec3 rootPosition{0}, downPosition{0};
    Vec3 currentPosition{0};
};

} // namespace dawdle
