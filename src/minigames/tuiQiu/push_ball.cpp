/*
 * Plays a ball that is aimed by pointer, bounces off walls and drops into a hole. The aim
 * component resets the ball on a press, follows the pointer while it is held and pushes on
 * release. The ball component handles the contacts, and at the hole it runs the drop, the win text
 * and the hole's move before it calls ReadyGame again. Both share canControl: the hole clears it,
 * and ReadyGame sets it.
 */
#include "minigames/tuiQiu/push_ball.h"

#include <algorithm>

#include "engine/game_kit.h"
#include "publisher/plat_utils.h"
#include "shell/box.h"

namespace dawdle {

float tuiQiu_qiu::DropSeconds(float speed) const {
    constexpr float kFastest = 0.1f;
    // Also keeps a ball at rest from dividing by zero below.
    if (speed <= 0) return longestDrop;
    // Comes to one second divided by the speed: 4 gives 0.25, 10 or more gives 0.1, and 0.5 or
    // less gives the default longest of 2.
    return std::clamp(kFastest / (speed / 10), kFastest, longestDrop);
}

void tuiQiu_qiu::OnContactEnter(const Contact2D& contact) {
    MyAudios::Instance()->PlaySound(qiuTouchClip.Next(), false, 1, MyTool::GetRandomFloatNum(0.8f, 1.2f));
    // The step has already turned the ball along the wall; its way in is what the wall saw.
    const Vec2 before = -contact.relativeVelocity;
    const float speed = Length(before);
    const Vec2 heading = Normalized(before);
    const bool approaching = glm::dot(heading, contact.normal) < 0;
    // A ball already leaving the wall keeps its heading, because reflecting it would send it back
    // in.
    const Vec2 away = approaching ? glm::reflect(heading, contact.normal) : heading;
    // At a force of 8, a ball that came in at 5 leaves at 4.
    rb->velocity = away * force * speed / 10.f;
}

void tuiQiu_qiu::OnTriggerEnter(const Contact2D& contact) {
    // The flag also stops a second trigger from starting another drop during this one.
    if (contact.other->name != "dong_collider" || !canControl) return;
    canControl = false;
    // Read before the velocity is zeroed, as it sets the length of the drop.
    const float speed = Length(rb->velocity);
    // From here the tween moves the ball, not forces; ReadyGame makes it dynamic again.
    rb->type = BodyType::Kinematic;
    rb->velocity = Vec2(0);
    rb->angularVelocity = 0;
    const float seconds = DropSeconds(speed);
    const Ref<Object> picture = object->Find("qiuSpr");
    const Ref<Object> hole = tuiQiu_IPointButton_1->dong;
    if (picture)
        allTweens.Add(MyTool::TweenLocalScale(picture, Vec3(0.9f), seconds, [this] { object->SetActive(false); }));
    allTweens.Add(Tween::Move(object, hole->Position(), seconds).Easing(Ease::Linear));
    Delay(allTweens, seconds, [this, hole] {
        winTx->SetActive(true);
        MyAudios::Instance()->PlaySound(winClip);
        Delay(allTweens, winSeconds, [this, hole] {
            winTx->SetActive(false);
            // The hole moves before the ball is back in play.
            hole->SetLocalXY({RandomFloat(-3.62f, 3.67f), RandomFloat(1.27f, 4.83f)});
            tuiQiu_IPointButton_1->ReadyGame();
        });
    });
}

void tuiQiu_IPointButton::OnStart() {
    constexpr float kWebStart = 0.3f;
    if (PlatUtils::isWeb())
        Delay(allTweens, kWebStart, [this] { canCheckUpdate = true; });
    else
        canCheckUpdate = true;
}

Vec2 tuiQiu_IPointButton::GetTruePos(Vec2 fraction) {
    const float x = (fraction.x - 0.5f) * 2;
    const float t = (fraction.y - 0.3f) * 2;
    // Full range lies between 0.1 and 0.5 of the height, with the middle at 0.3: a pointer at 0.4
    // gives t = 0.2 and y = 0.5.
    const float y = t <= -0.4f ? -1 : t >= 0.4f ? 1 : (t + 0.4f) / 0.8f * 2 - 1;
    return {x, y};
}

float tuiQiu_IPointButton::GetTrueVal(Vec2 aim) {
    const float length = Length(aim);
    // A corner aim is about 1.414 long and counts as 1; straight sideways, (1, 0) gives 0.71.
    return length >= 1.4f ? 1 : length * 0.71f;
}

void tuiQiu_IPointButton::setAngle() {
    dir = GetTruePos(Input::PointerPosition() / Screen::Size());
    dirVal = GetTrueVal(dir);
    zhiShiObj->SetLocalEuler({0, 0, glm::degrees(std::atan2(dir.y, dir.x))});
    // The arrow's length runs from 0.5 to 1.5, so it stays visible at the weakest aim.
    jianTouObjScale = {1, dirVal + 0.5f, 1};
    jianTouObj->SetLocalScale(jianTouObjScale);
}

void tuiQiu_IPointButton::OnFrame() {
    if (!canCheckUpdate || !tuiQiu_Qiu_1->canControl) return;
    const Vec2 at = Input::PointerPosition();
    if (Input::PointerPressed() && !MyTool::isTouchGameUIBtn(at)) {
        if (ani) ani->SetActive(false);
        ReadyGame();
        zhiShiObj->SetActive(true);
    } else if (Input::PointerHeld() && !MyTool::isTouchGameUIBtn(at)) {
        setAngle();
    } else if (Input::PointerReleased()) {
        // Aims once more, so the push follows the point of release.
        setAngle();
        zhiShiObj->SetActive(false);
        AddForce();
    }
}

void tuiQiu_IPointButton::ReadyGame() {
    qiu_rb->Sleep();
    qiu_rb->Wake();
    qiu_rb->type = BodyType::Dynamic;
    zhiShiObj->SetActive(false);
    qiu->SetActive(true);
    qiu->SetPosition({startPosition, 0});
    qiu->SetEuler({0, 0, 0});
    qiu->SetLocalScale(Vec3(1));
    Ref<Object> picture = qiu->Find("qiuSpr");
    // The picture may lie beside the ball rather than under it; it is then moved under the ball,
    // to travel and shrink with it.
    if (!picture && qiu->Parent()) {
        picture = qiu->Parent()->Find("qiuSpr");
        if (picture) picture->SetParent(qiu, Keep::Local);
    }
    if (picture) {
        // Undoes the shrinking to 0.9 from the last drop.
        picture->SetLocalScale(Vec3(1));
        picture->SetLocalPosition(Vec3(0));
        picture->SetActive(true);
    }
    setAngle();
    tuiQiu_Qiu_1->canControl = true;
}

REGISTER_COMPONENT(tuiQiu_qiu, force, qiuTouchClip, winClip, winTx, rb, tuiQiu_IPointButton_1, canControl, longestDrop,
                   winSeconds, DropSeconds);
REGISTER_COMPONENT(tuiQiu_IPointButton, qiu, qiu_rb, tuiQiu_Qiu_1, zhiShiObj, jianTouObj, dong, ani, addForceStandVal,
                   startPosition, dir, dirVal, jianTouObjScale, canCheckUpdate, setAngle, ReadyGame);

} // namespace dawdle
