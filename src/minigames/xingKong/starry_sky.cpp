#include "engine/device/device.h"
#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// A night sky to look around. Elsewhere the gyroscope camera turns it; in the web build, which has no motion
/// sensors, a drag turns the camera, and a hand shows how until the first press.
class enterGame_xingKong : public Component {
public:
    Ref<Object> teachHand;
    Ref<Object> cameraTrans; ///< under a pivot, with a child of its own
    bool canExecute = false; ///< the web build
    bool canCheckUpdate = false;
    Vec2 lastMousePos{0};

    void OnEnable() override {
        if (started) return;
        started = true;
        canExecute = Device::Is(DevicePlatform::Web);
        if (!canExecute) return;
        teachHand->SetActive(true);
        teachTween = allTweens.Add(MyTool::TweenLocalMoveX(teachHand, kHandReach, 1, {}, {.loopTime = -1}));
        for (const auto& part : {cameraTrans->Parent(), cameraTrans, cameraTrans->Child(0)}) {
            part->SetLocalPosition(Vec3(0));
            part->SetLocalRotation(Quat{});
        }
        Delay(allTweens, kInputDelay, [this] { canCheckUpdate = true; });
    }

    void OnFrame() override {
        if (!canExecute || !canCheckUpdate) return;
        if (Input::PointerPressed() && !MyTool::isTouchGameUIBtn(Input::PointerPosition())) {
            teachTween.Kill();
            teachHand->SetActive(false);
        }
        if (!Input::PointerHeld()) return;
        const Vec2 moved = Input::PointerPosition() - lastMousePos;
        lastMousePos = Input::PointerPosition();
        cameraTrans->Rotate({Sign(moved.y), -Sign(moved.x), 0}, Space::Local);
        Vec3 euler = cameraTrans->LocalEuler();
        const bool inside = euler.x >= kLowest || euler.x <= kHighest;
        if (!inside) euler.x = euler.x >= 200 ? kLowest : kHighest;
        cameraTrans->SetLocalEuler({euler.x, euler.y, 0});
    }

private:
    static constexpr float kHandReach = 200, kInputDelay = 0.3f;
    static constexpr float kLowest = 300, kHighest = 20; ///< the camera's pitch keeps within these, through 0

    static float Sign(float value) { return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f; }

    bool started = false;
    Tween teachTween;
    TweenList allTweens;
};

REGISTER_COMPONENT(enterGame_xingKong, teachHand, cameraTrans, canExecute, canCheckUpdate, lastMousePos);

} // namespace dawdle
