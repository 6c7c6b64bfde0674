/*
 * Moves objects with a finger and reacts to their being moved. Draggable places its object from
 * pointer events, while chiTang_IPoint records a position at the press and compares it each frame
 * until release.
 */
#include "minigames/parts/touch_parts.h"

#include "engine/game_kit.h"

namespace dawdle {
namespace {

constexpr float kPushDistance = 10;

} // namespace

void Draggable::OnPointerDown(const PointerEvent& event) {
    pointerOffset = event.position - Vec2(object->Position());
}

void Draggable::OnDrag(const PointerEvent& event) {
    const Vec2 goal = event.position - pointerOffset;
    // Reaching a limit on one axis drops the whole move, so the object does not slide along the
    // other axis either.
    if (maxPosX_obj && goal.x >= maxPosX_obj->Position().x) return;
    if (minPosX_obj && goal.x <= minPosX_obj->Position().x) return;
    if (maxPosY_obj && goal.y >= maxPosY_obj->Position().y) return;
    if (minPosY_obj && goal.y <= minPosY_obj->Position().y) return;
    object->SetPosition({goal, 0});
}

void chiTang_IPoint::OnPointerDown(const PointerEvent& event) {
    clickPoint = event.position;
    if (isFinish) return;
    canUpdate = true;
    // Taken afresh at each press, so short pushes do not add up: 6 and then 6 stay below
    // kPushDistance.
    clickPos = object->Position();
}

void chiTang_IPoint::OnPointerUp(const PointerEvent& event) {
    if (event.position == clickPoint) Log::Info("点击操作");
    canUpdate = false;
}

void chiTang_IPoint::OnFrame() {
    if (!canUpdate || Distance(object->Position(), clickPos) < kPushDistance) return;
    canUpdate = false;
    isFinish = true;
    Log::Info("推动了");
}

REGISTER_COMPONENT(Draggable, maxPosX_obj, minPosX_obj, maxPosY_obj, minPosY_obj);
REGISTER_COMPONENT(chiTang_IPoint, canUpdate, isFinish);
REGISTER_COMPONENT(dianYin_IPoint, tip);
REGISTER_COMPONENT(liangPianDrag);

} // namespace dawdle
