#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/collider3d.h"
#include "engine/ui/button.h"

namespace dawdle {

class BHManController;

enum class TeamStateEnum { ALL, SELF, ENEMY };
enum class BHEOLESTATE { IDLE, MOVE, DEATH };

/// A figure on the rope: it rests, pulls, and falls into the pit when its team has lost.
class BHPlayerController : public Component, public ContactListener3D {
public:
    using Action = std::function<void()>;

    bool IsPlayer = false;
    TeamStateEnum m_RoleEnum = TeamStateEnum::SELF;
    int RoleID = 0;
    bool isPlayingAnaimation = false;
    BHEOLESTATE m_CurrentRoleState = BHEOLESTATE::IDLE;

    void onInitRoleData(int t_id, Ref<BHManController> t_BHController);
    /// Only the resting state calls the action.
    void onPlayAniamtionByEnum(BHEOLESTATE t_enum, Action t_action = {});
    void onPlayIdle(Action t_action = {});
    void onPlayMove();
    void onPlayDeath();
    /// Gives the state's length and calls back after it, unless another state is asked for first.
    float onPlayAnimation(const std::string& t_name, Action t_playovercb = {});
    /// Drags it to a world x, where it falls.
    void onPlayDragAniamtion(float t_endWorldPosX, float t_time);
    void onPlayMainRoleDropAniamtion();

    void OnContactEnter(const Contact3D& contact) override;

private:
    // Looked up on use, because the game poses its pullers before their own hooks have run.
    Ref<Animator> FigureAnimator() const;
    void StandBesideRope(float distance);

    Ref<BHManController> m_BHController;
    RoutineHandle m_Coroutine; ///< waits for the end of the animation
};

/// Marks an object as one team's player, for the game to introduce itself to.
class BHPlayeController : public Component {
public:
    int m_TeamId = 0;
    Ref<BHManController> _BHManController;

    void OnInitRoleData(Ref<BHManController> bHManController) { _BHManController = bHManController; }
};

/// The finish zone at the end of the player's deck. The rope's offset decides the game, so a puller that enters only
/// gets looked at; with no game given, entries are ignored.
class BHTerminusTrigger : public Component, public ContactListener3D {
public:
    Ref<BHManController> _BHManController;
    Ref<BHPlayeController> lastEntered; ///< the puller that came in last while play ran

    void Init(Ref<BHManController> bHManController) { _BHManController = bHManController; }
    void OnTriggerEnter(const Contact3D& contact) override;
};

/// A menu of difficulty buttons that the game leaves hidden: any of them only closes it.
class BHController : public Component {
public:
    std::vector<Ref<Button>> m_BtnDiff;

    static Ref<BHController> Ins() { return _Ins; }
    void OnCreate() override;
    void OnSetMenuState(bool isShow) { object->SetActive(isShow); }
    void OnClickDiffCB(int index);
    void OnCreatePrefab(int) {}

private:
    static inline Ref<BHController> _Ins;
};

} // namespace dawdle
