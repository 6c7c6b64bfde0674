#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// A flower wheel that a sideways swipe sets spinning, and that slows down by itself.
class enterGame_huaBan : public Component {
public:
    Ref<Object> yeZis;             ///< the wheel
    Ref<Object> totual;            ///< the hint
    float rotationSpeed = 0;       ///< degrees a second, counter-clockwise
    float rotationSlowSpeed = 0;   ///< speed lost in each physics step
    float slideStandVal = 10;      ///< speed gained by a swipe across the whole screen
    float minSwipeDistance = 0.2f; ///< in screen widths
    float swipeDistance = 0;       ///< in screen widths
    SoundTakes huaClip;            ///< of a swipe

    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    static constexpr float kTopSpeed = 800;
};

void enterGame_huaBan::OnFrame() {
    if (Input::PointerPressed()) {
        totual->SetActive(false);
        swipeDistance = 0;
    }
    if (Input::PointerHeld()) {
        const float width = Vec2(Screen::Size()).x;
        swipeDistance = Input::PointerPosition().x / width - Input::PointerPressedAt().x / width;
    }
    if (Input::PointerReleased() && std::abs(swipeDistance) >= minSwipeDistance) {
        MyAudios::Instance()->PlaySound(huaClip.Next());
        rotationSpeed += slideStandVal * swipeDistance;
    }
}

void enterGame_huaBan::OnPhysicsStep() {
    rotationSpeed = Clamp(MoveTowards(rotationSpeed, 0, rotationSlowSpeed), -kTopSpeed, kTopSpeed);
    yeZis->Rotate({0, 0, rotationSpeed * Time::Delta()});
}

REGISTER_COMPONENT(enterGame_huaBan, yeZis, totual, rotationSpeed, rotationSlowSpeed, slideStandVal, minSwipeDistance,
                   swipeDistance, huaClip);

} // namespace dawdle
