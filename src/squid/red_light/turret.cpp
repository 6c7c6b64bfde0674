/*
 * Draws a straight line from the turret to the target on each physics step after a shot, until the
 * summed step times reach t_shootTotalTime; a second shot in that time does not restart the sum.
 */
#include "squid/red_light/turret.h"

#include "engine/game_kit.h"

namespace dawdle::ZR {

void BatteryController::OnStart() {
    lineRenderer = object->Find("line")->Get<Line>();
    lineRenderer->points.clear();
}

void BatteryController::onShootLine(Vec3 end) {
    m_EndLineVec = end;
    drawSpring = true;
}

void BatteryController::OnPhysicsStep() {
    if (!drawSpring) return;
    lineRenderer->points = {object->Position(), m_EndLineVec};
    t_smalltime += Time::Delta();
    if (t_smalltime < t_shootTotalTime) return;
    drawSpring = false;
    m_EndLineVec = kZero;
    t_smalltime = 0;
    lineRenderer->points.clear();
}

REGISTER_COMPONENT(BatteryController, m_batteryID, drawSpring, t_shootTotalTime);

} // namespace dawdle::ZR
