#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "shell/box.h"

namespace dawdle {

class WoodenManController;

/// What a racer is doing: `PASS` is the dive over the finish, and `WIN` the cheering after it.
enum class EOLESTATE { IDLE, RUNING, DEATH, PASS, WIN };

/// A racer of red light, green light: it runs, is shot for running while the doll looks, and dives over the finish.
class PlayerController : public Component, public ContactListener3D {
public:
    using Action = std::function<void()>;

    bool IsPlayer = false;
    float moveSpeed = 50;
    Vec3 m_logbeformoveVec{0}; ///< the last direction steered, in which a finger that keeps still runs on
    bool isWall = false;
    bool isDied = false;
    bool isWin = false; ///< it has touched the finish
    int RoleID = 0;
    int modelId = 1; ///< the number of its figure
    EOLESTATE m_CurrentRoleState = EOLESTATE::IDLE;
    std::vector<Ref<Object>> allTrees; ///< those that fade when they are in the player's way of seeing
    Ref<SoundSource> footsteps;        ///< optional: a loop that is heard while it runs
    Event<> onShot, onFinish;          ///< for the template's effects

    /// After the figure has been placed.
    void InitAnimator();
    void onInitRoleData(int t_id, Ref<WoodenManController> t_WoodenManController);
    /// Gives the seconds until `t_playovercb`, which a later request cancels.
    float onPlayAnimation(const std::string& t_name, Action t_playovercb = {});
    void onPlayIdle(Action t_action = {});
    /// Runs, or is shot for it.
    void onPlayRun();
    /// Spares a racer that is down already or has finished.
    void onKillRole();
    /// Back on its feet where it fell.
    void Revive();
    bool onGetIsNoOperastate() const { return isWin || isDied; }
    /// A direction without the axes along which it goes on pushing at a wall.
    Vec3 StepAlong(Vec3 direction) const;

    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override { allTweens.KillAll(); }
    void OnContactEnter(const Contact3D& contact) override;
    void OnContactExit(const Contact3D& contact) override;

protected:
    bool CanAct() const;
    void Advance(Vec3 step);
    void Face(float yaw);

private:
    void FollowFinger();
    void Steer(Vec3 direction);
    void onPlayDeath();
    void onPlayPassLevel();
    void onPassLevelMoveAnimation(float t_movetime, Action t_action);
    void onPlayWin();
    void CheckTres();
    bool BossIsInCameraView() const;

    Ref<WoodenManController> m_WoodenManController;
    Ref<Object> m_PlayerDirectionObj, characterModel;
    Ref<Animator> m_Animator;
    Ref<CapsuleCollider3D> m_CapsuleCollider;
    Ref<Body3D> m_rigidbody;
    Vec2 m_logMouseDownPositon{0}; ///< where the finger landed; zero for nowhere
    Vec3 wallNormal{0};            ///< out of the wall that it touched last
    TweenList allTweens;
    RoutineHandle animationWait;
};

namespace ZR {

/// A computer racer, which runs straight ahead or stands as chance decides at each change of the light.
class EnemyAICtrl : public PlayerController {
public:
    void onSetRandomState(bool issafe);

    void OnFrame() override;
};

} // namespace ZR
} // namespace dawdle
