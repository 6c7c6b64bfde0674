#pragma once

#include <functional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "shell/box.h"

namespace dawdle {

class kuPao_SumControl;
class kuPao_camFollow;

/// The world yaw of a runner's figure that runs that way: the figure faces +z, and runs against its direction.
float RunnerYaw(Vec3 direction);

/// A runner of the obstacle race: a finger dragged across the screen steers it, and the course's triggers throw it
/// over gaps, take control from it and kill it.
class kuPao_player : public Component, public ContactListener3D {
public:
    using Action = std::function<void()>;

    static constexpr float kJumpImpulse = 10;

    bool IsPlayer = false;
    Ref<Object> m_PlayerDirectionObj; ///< the arrow under the runner
    Ref<Animator> m_Animator;
    Ref<Object> playerModel;
    Ref<Body3D> rb;
    float moveSpeed = 2.3f;
    Vec2 m_logMouseDownPositon{0}; ///< where the present touch began
    Vec3 m_logbeformoveVec{0};     ///< the last direction steered
    bool isWall = false;           ///< no pushing on along an axis that it pushed along before
    TweenList allTweens;
    Ref<kuPao_SumControl> kuPao_SumControl_1;
    float gravity = 10; ///< pulls it down on top of the world's gravity
    bool canControl = false;
    SoundTakes playerScreemSound, paGroungSound; ///< a few takes of each
    Ref<kuPao_camFollow> kuPao_CamFollow_1;
    Ref<Object> xueObj; ///< the splash it leaves on a hard landing
    bool isDie = false, isWin = false;
    bool hasTouchcanControlTriger_1 = false, hasTouchcanControlTriger_2 = false; ///< for good, revivals too

    /// Gives the seconds until `t_playovercb`, which a later request cancels; 0 without an animator.
    float onPlayAnimation(const std::string& t_name, Action t_playovercb = {});
    void onPlayRun();
    void onPlayIdle(Action t_action = {});
    void onPlayDeath();
    void onPlayWin();
    void onDie();
    void playFalling();
    /// The lose decision: a revival is offered only while there is time for it.
    void OpenFuHuoUI();
    /// Of the two revive points nearest the runner, the one further back.
    void SetFuHuoPointOnObstacle();
    Routine DetimeFunc(Action t_cb, float t_second);
    void onPlayPassLevel();
    void onPassLevelMoveAnimation(float t_movetime, Action t_action);

    /// The steering of one frame, from where the finger is.
    void ControlPlayer();
    /// Moves as a drag that has come that far from where it began.
    void Steer(Vec2 drag);
    /// Settles whether the body goes on moving.
    void SetFrozen(bool frozen);

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override { allTweens.KillAll(); }
    void OnTriggerEnter(const Contact3D& contact) override;
    void OnContactEnter(const Contact3D& contact) override;

    /// The trigger rules, by the entered trigger's name.
    void EnterTrigger(const std::string& name);
    /// The contact rules, by the other object.
    void Touch(const Object& other);

private:
    void GiveControlBack(bool& used);
    void PlayScream();

    RoutineHandle animationWait;
};

} // namespace dawdle
