#include "squid/red_light/camera_move.h"

#include "engine/game_kit.h"
#include "engine/render/camera.h"

namespace dawdle {

void CameraMove::OnLateFrame() {
    if (!IsMove) return;
    const Vec3 followed = target->Position();
    object->SetPosition({followed.x + m_diffDistanceX, object->Position().y, followed.z + m_diffDistanceZ});
}

/// Holds an element of an overlay canvas over a racer's head, and out of the camera's close-ups.
class RacerMarker : public Component {
public:
    Ref<CameraMove> camera;
    Ref<Object> badge;
    float height = 20; ///< above the racer's feet

    void OnLateFrame() override {
        badge->SetActive(camera->IsMove);
        const Vec3 overhead = camera->target->Position() + kUp * height;
        object->SetPositionXY(camera->object->Get<Camera>()->WorldToScreen(overhead));
    }
};

REGISTER_COMPONENT(CameraMove, target, m_diffDistanceX, m_diffDistanceZ, IsMove);
REGISTER_COMPONENT(RacerMarker, camera, badge, height);

} // namespace dawdle
