#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "shell/box.h"

namespace dawdle {

/// The game: a table that is scaled to the screen's shape, smaller on a taller one, under a view that keeps its height.
class enterGame_tanZhu : public Component {
public:
    Ref<Object> gameSpace; ///< the table

    void OnCreate() override {
        const auto [k, b] = MyTool::GetFun_kxb(1.77f, 1.3f, 2.22f, 1.15f);
        gameSpace->SetLocalScale(Vec3(k / Screen::Aspect() + b));
    }
};

/// The marble, which answers whatever it meets by that thing's name.
class tanZhu_qiu : public Component, public ContactListener2D {
public:
    SoundTakes fuQiClip, taiGangClip; ///< kicker, flipper: in a few takes each
    Asset<SoundClip> finishClip;      ///< flower
    SoundTakes qiuTouchClip;          ///< bounce
    float bounceForce = 10;           ///< the speed after a plain bounce

    void OnCreate() override { rb = object->Get<Body2D>(); }
    void OnContactEnter(const Contact2D& contact) override;

private:
    void Kick();
    void Bounce(const Contact2D& contact, float speed);
    void Squash(Ref<Object> bumper);

    Ref<Body2D> rb;
    TweenList allTweens;
};

/// A flipper, which swings up while it is held.
class tanZhu_taiGang_iPointButton : public Component, public PressHandler {
public:
    Ref<tanZhu_qiu> tanZhu_Qiu_1;
    float targetAngle = 0;       ///< when raised: positive on the left, negative on the right
    float turnAngleSpeed = 0.1f; ///< degrees a frame
    bool isUping = false;

    void OnPointerDown(const PointerEvent&) override { isUping = true; }
    void OnPointerUp(const PointerEvent&) override {
        isUping = false;
        MyAudios::Instance()->PlaySound(tanZhu_Qiu_1->taiGangClip.Next());
    }
    void OnFrame() override {
        const float goal = isUping ? targetAngle : 0;
        nowAngle = std::clamp(goal, nowAngle - turnAngleSpeed, nowAngle + turnAngleSpeed);
        object->SetLocalEuler({0, 0, nowAngle});
    }

private:
    float nowAngle = 0;
};

void tanZhu_qiu::OnContactEnter(const Contact2D& contact) {
    constexpr float kBoost = 4;
    const Ref<Object> other = contact.other;
    const std::string& name = other->name;
    if (name == "downFuLiCollider") return Kick();
    if (name == "hua") {
        MyAudios::Instance()->PlaySound(finishClip);
        other->SetLocalPosition({RandomFloat(-2.2f, 2), RandomFloat(-0.2f, 3), 0});
        return;
    }
    const bool bumper = name == "luYuanZhangAi_1" || name == "luYuanZhangAi_2";
    const bool corner = name == "left_jiao" || name == "right_jiao";
    const bool flipped = name == "tanGangSprCollider" && other->Parent()->Get<tanZhu_taiGang_iPointButton>()->isUping;
    if (bumper || corner) Squash(corner ? other->Parent() : other);
    Bounce(contact, bumper || corner || flipped ? kBoost * bounceForce : bounceForce);
}

void tanZhu_qiu::Kick() {
    rb->AddForce({0, RandomInt(12, 15)}, ForceKind::Impulse);
    MyAudios::Instance()->PlaySound(fuQiClip.Next());
    Delay(allTweens, 1, [this] { rb->AddForce({RandomInt(-1, 2), 0}, ForceKind::Impulse); });
}

void tanZhu_qiu::Bounce(const Contact2D& contact, float speed) {
    MyAudios::Instance()->PlaySound(qiuTouchClip.Next());
    // The body has been stopped by now, so its direction comes from the contact.
    const Vec2 heading = Normalized(-contact.relativeVelocity);
    const bool approaching = glm::dot(heading, contact.normal) < 0;
    rb->velocity = speed * (approaching ? glm::reflect(heading, contact.normal) : contact.normal);
}

void tanZhu_qiu::Squash(Ref<Object> bumper) {
    constexpr float kSquashed = 0.8f, kSeconds = 0.15f;
    if (bumper->LocalScale().y != 1) return;
    Tween::Sequence(allTweens)
        .Append(Tween::Scale(bumper, kSquashed, kSeconds))
        .Append(Tween::Scale(bumper, 1, kSeconds));
}

REGISTER_COMPONENT(enterGame_tanZhu, gameSpace);
REGISTER_COMPONENT(tanZhu_qiu, fuQiClip, taiGangClip, qiuTouchClip, finishClip, bounceForce);
REGISTER_COMPONENT(tanZhu_taiGang_iPointButton, tanZhu_Qiu_1, targetAngle, turnAngleSpeed, isUping);

} // namespace dawdle
