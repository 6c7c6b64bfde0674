/*
 * Eases its object after a target on the axes left free, once following is on and a target is set.
 */
#include "squid/common/camera_follow.h"

#include "engine/game_kit.h"

namespace dawdle::ZR {

void CameraFollow::onStartCameraFollow(Ref<Object> t_transform) {
    target = t_transform;
    initdata();
    IsFollow = true;
}

void CameraFollow::initdata() {
    if (!target) return;
    startPosition = object->Position();
    // With the camera at z -10 and the target at 2 the offset is -12, so a target that moves to 5
    // sets the goal at -7.
    offset = startPosition - target->Position();
    const bool frozen[] = {freazeX, freazeY, freazeZ};
    for (int axis = 0; axis < 3; ++axis) {
        if (!frozen[axis]) JudgePosition.push_back(axis);
    }
}

void CameraFollow::OnLateFrame() {
    if (!IsFollow || !target) return;
    const Vec3 from = object->Position(), goal = target->Position() + offset;
    // Starting from the present position leaves the frozen axes untouched.
    Vec3 next = from;
    for (const int axis : JudgePosition) {
        next[axis] = SmoothDamp(from[axis], goal[axis], velocity[axis], smoothTime, Time::Delta());
    }
    object->SetPosition(next);
}

REGISTER_COMPONENT(CameraFollow, target, IsFollow, freazeX, freazeY, freazeZ, smoothTime, ResetPosition);

} // namespace dawdle::ZR
