#pragma once

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "shell/box.h"

namespace dawdle {

class tuiQiu_IPointButton;

/// The ball on the push-ball table: it bounces off the walls and drops into the hole.
class tuiQiu_qiu : public Component, public ContactListener2D {
public:
    float force = 8; ///< ten keeps a bounce's speed; less loses some at each wall
    SoundTakes qiuTouchClip;
    Asset<SoundClip> winClip;
    Ref<Object> winTx;
    Ref<Body2D> rb;
    Ref<tuiQiu_IPointButton> tuiQiu_IPointButton_1;
    bool canControl = true; ///< the ball is in play
    float longestDrop = 2;  ///< seconds, however slowly the ball creeps in
    float winSeconds = 1;

    void OnContactEnter(const Contact2D& contact) override;
    void OnTriggerEnter(const Contact2D& contact) override;
    void OnDestroy() override { allTweens.KillAll(); }

    /// Seconds that a ball coming in at that speed takes to drop into the hole.
    float DropSeconds(float speed) const;

    TweenList allTweens;
};

/// The aim: a press anywhere puts the ball on its spot, and letting go pushes it away from the finger's side.
class tuiQiu_IPointButton : public Component {
public:
    Ref<Object> qiu;
    Ref<Body2D> qiu_rb;
    Ref<tuiQiu_qiu> tuiQiu_Qiu_1;
    Ref<Object> zhiShiObj;  ///< the indicator, turned to the aim
    Ref<Object> jianTouObj; ///< its arrow, stretched by the aim's strength
    Ref<Object> dong;       ///< the hole
    Ref<Object> ani;        ///< the hint, until the first press
    float addForceStandVal = 10;
    Vec2 startPosition{0, -4.06f}; ///< the ball's spot
    Vec2 dir{0};
    float dirVal = 0;
    Vec3 jianTouObjScale{1};
    bool canCheckUpdate = false;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { allTweens.KillAll(); }

    /// The aim for a pointer at that share of the screen's width and height.
    static Vec2 GetTruePos(Vec2 fraction);
    /// The aim's strength, 0 to 1.
    static float GetTrueVal(Vec2 aim);
    void setAngle();
    void ReadyGame();
    void AddForce() { qiu_rb->AddForce(dir * addForceStandVal * -1.f, ForceKind::Force); }

private:
    TweenList allTweens;
};

} // namespace dawdle
