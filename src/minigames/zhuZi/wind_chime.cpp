#include <algorithm>
#include <cmath>

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "shell/box.h"

namespace dawdle {

/// A wind chime: a swipe across the screen pushes its weight, so that it swings and rings. The push follows the
/// chime's tilt, not the swipe.
class enterGame_zhuZi : public Component {
public:
    Ref<Object> fengLing; ///< the chime
    Ref<Body2D> fengLing_rb;
    Ref<Body2D> zhongWuRb; ///< the weight
    SoundTakes huaClip, fengLingClip;
    float forceStandVal = 10;
    float minSwipeDistance = 0.2f; ///< a share of the screen's width
    Vec2 startPosition{0};
    float swipeDistance = 0;
    Vec2 horizontalForce{0};

    void OnFrame() override {
        const Vec2 at = Input::PointerPosition() / Screen::Size();
        if (Input::PointerPressed()) {
            startPosition = at;
            swipeDistance = 0;
        } else if (Input::PointerHeld()) {
            swipeDistance = at.x - startPosition.x;
        }
        if (!Input::PointerReleased() || std::abs(swipeDistance) < minSwipeDistance) return;
        float size = std::abs(std::clamp(swipeDistance, -1.0f, 1.0f));
        const float tilt = fengLing->LocalEuler().z;
        if (tilt >= 0 && tilt <= 100) size = -size;
        horizontalForce = {size * forceStandVal, horizontalForce.y};
        zhongWuRb->AddForce(horizontalForce, ForceKind::Force);
        MyAudios::Instance()->PlaySound(fengLingClip.Next());
        MyAudios::Instance()->PlaySound(huaClip.Next());
        Box::Vibrate(20);
        swipeDistance = 0;
    }
};

REGISTER_COMPONENT(enterGame_zhuZi, fengLing, fengLing_rb, zhongWuRb, huaClip, fengLingClip, forceStandVal,
                   minSwipeDistance, startPosition, swipeDistance, horizontalForce);

} // namespace dawdle
