#pragma once

#include "engine/sprites/ribbon.h"

namespace dawdle::ZR {

/// One of the doll's turrets, which shows a jet of paint from itself to a racer for a moment.
class BatteryController : public Component {
public:
    int m_batteryID = 0;
    bool drawSpring = false;       ///< the jet shows
    float t_shootTotalTime = 0.5f; ///< seconds for which it does

    void onInitBatteryData(int t_id) { m_batteryID = t_id; }
    /// While a jet still shows, this only moves its end.
    void onShootLine(Vec3 end);

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Ref<Line> lineRenderer;
    Vec3 m_EndLineVec{0};
    float t_smalltime = 0;
};

} // namespace dawdle::ZR
