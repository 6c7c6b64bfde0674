#pragma once

#include "engine/game_kit.h"

// Small reactions to a finger that any mini-game's template may use.
namespace dawdle {

/// Drags an element of an overlay canvas, refusing any move that would reach one of its limit objects.
class Draggable : public Component, public PressHandler, public DragHandler {
public:
    Ref<Object> maxPosX_obj, minPosX_obj, maxPosY_obj, minPosY_obj; ///< each is optional

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Vec2 pointerOffset{0};
};

/// Notices, once, that its object was pushed away from where it was touched.
class chiTang_IPoint : public Component, public PressHandler {
public:
    bool canUpdate = false; ///< watching for a push
    bool isFinish = false;  ///< the push has happened

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnFrame() override;

private:
    Vec2 clickPoint{0}; ///< of the finger at the press
    Vec3 clickPos{0};   ///< of the object at the press
};

/// Hides a hint when its object is touched.
class dianYin_IPoint : public Component, public PressHandler {
public:
    Ref<Object> tip;

    void OnPointerDown(const PointerEvent&) override { tip->SetActive(false); }
};

/// Takes the drags on its object and does nothing with them, so that none of them ends as a click.
class liangPianDrag : public Component, public DragHandler {};

} // namespace dawdle
