#pragma once

#include <vector>

#include "engine/game_kit.h"

namespace dawdle::ZR {

/// Follows a target smoothly, at the offset it had when following began.
class CameraFollow : public Component {
public:
    Ref<Object> target;
    bool IsFollow = false;
    bool freazeX = false, freazeY = false, freazeZ = false; ///< axes that are not followed
    float smoothTime = 0.3f;

    void onStartCameraFollow(Ref<Object> t_transform);
    void ResetPosition() { object->SetPosition(startPosition); }

    void OnStart() override { initdata(); }
    void OnLateFrame() override;

private:
    void initdata();

    Vec3 velocity{0}, offset{0}, startPosition{0};
    std::vector<int> JudgePosition; ///< the axes to step in each frame; each start adds its own
};

} // namespace dawdle::ZR
