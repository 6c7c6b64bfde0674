#pragma once

#include "engine/game_kit.h"

namespace dawdle {

/// Keeps the camera behind the player's racer, at whatever height and angle it has.
class CameraMove : public Component {
public:
    Ref<Object> target;
    float m_diffDistanceX = 0;
    float m_diffDistanceZ = -160;
    bool IsMove = false; ///< it is following

    void InitCameraData() { IsMove = true; }
    void onStopCameraMove() { IsMove = false; }

    void OnLateFrame() override;
};

} // namespace dawdle
