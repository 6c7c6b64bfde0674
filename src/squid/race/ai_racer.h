#pragma once

#include "engine/animation/animator.h"
#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "shell/box.h"

namespace dawdle {

class kuPao_SumControl;

/// Only the first three and the last are ever entered.
enum class ai_state { startIdle, startDash, gamaing_randMove, gamaing_biXian, jumping, kuZhu, dieIdle };

/// A computer racer of the obstacle race: it runs ahead with small swerves, turns off a wall it is stuck at, and
/// meets the course's jump pads, falls and lava as the player's runner does. It wins and loses nothing.
class kuPao_ai : public Component, public ContactListener3D {
public:
    static constexpr float kStuckSeconds = 0.5f, kStuckDistance = 0.1f;
    static constexpr float kFallenModelDrop = -13.33f;

    ai_state ai_State = ai_state::startIdle;
    float moveSpeed = 2;
    Ref<Animator> animator; ///< may be missing
    Ref<Object> playerModel;
    float gravity = 10;
    Ref<Body3D> rb;
    bool canControl = false;
    bool isDie = false; ///< sunk in the lava
    Vec3 m_logbeformoveVec{0};
    Vec3 t_normalized{0, 0, 1}; ///< the running direction
    float checkTime = 5;        ///< seconds from one swerve to the next
    float checkTimer = 0;
    Ref<Object> xueObj;
    TweenList allTweens;
    bool canCheckIsKaZhu = true;
    bool hasTouchcanControlTriger_1 = false, hasTouchcanControlTriger_2 = false;

    void StopMove();
    void Move();
    /// The trigger rules, by the entered trigger's name.
    void EnterTrigger(const std::string& name);

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(const Contact3D& contact) override { EnterTrigger(contact.other->name); }
    void OnContactEnter(const Contact3D& contact) override;

private:
    void RunFreely();
    void CheckStuck();
    void GiveControlBack(bool& used);
};

} // namespace dawdle
