#pragma once

#include <functional>

#include "engine/physics3d/body3d.h"
#include "squid/common/level_base.h"

// The screens of the run of levels. Each works from the moment it is created.
namespace dawdle {

/// Shows the level and the gold of a finished pass.
class ResultAccountController : public ZR::BaseBeHaviour {
public:
    void onInitResultAccountData(int t_round, int rewardgoldcount, std::function<void()> t_nextcb);
    void onClickNextlevelCB();

    void OnCreate() override;

private:
    std::function<void()> m_nextlevelcb;
};

/// The account screen's figure, which drops in and never bounces up.
class ResultAccountRoleCtrl : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Body3D> m_rigidbody;
};

/// What the run's win and fail screens share: the way home and the way back into the game.
class RunResultScreen : public ZR::BaseBeHaviour {
public:
    /// Set by a run; without them the screen goes back to the box's menu or into its last game again.
    std::function<void()> onAgain, onHome;

    void Btn_Home();

    void OnDestroy() override;

protected:
    void PlayAgain();
};

/// The run's screen for a loss, with a sign that falls.
class ResultFailController : public RunResultScreen {
public:
    Asset<SoundClip> loseClip;
    Ref<Body3D> fallObjRb;

    void Btn_RestartGame() { PlayAgain(); }

    void OnEnable() override;
};

/// The run's screen for a win.
class ResultWinController : public RunResultScreen {
public:
    Asset<SoundClip> winClip;

    void Btn_ContinueGame() { PlayAgain(); }

    void OnEnable() override;
};

/// Swings the win screen's sign.
class ResultWinAniamtionctrl : public Component {
public:
    void OnStart() override;
};

/// Sets the stage in scripts: the run's screens that no code of the box makes yet, over whatever is showing.
struct RunStage {
    /// The account after that pass, with a sample reward.
    static void ShowAccount(int round);
    /// The ticket of that level.
    static void ShowTicket(int level);
};

} // namespace dawdle
