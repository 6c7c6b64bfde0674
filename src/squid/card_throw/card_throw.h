#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/game_kit.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/collider3d.h"
#include "squid/common/level_base.h"

namespace dawdle {

/// Watches a card of the throw for its landing on the table.
class RedCardController : public Component, public ContactListener3D {
public:
    bool IsRedCard = true;      ///< the blue card's watcher clears it
    bool isblueplay = false;    ///< the red card was hit; for the blue one, its first contact has come
    bool islistergrond = false; ///< the red card is waiting to come down on the table
    SoundTakes slaps;           ///< as the card meets the other or the table

    void onInitRedCardData(std::function<void()> t_overcb) { m_OverCB = std::move(t_overcb); }
    /// Stills the card and lays it face up.
    void onTurnCard();

    void OnStart() override;
    void OnFrame() override;
    void OnContactEnter(const Contact3D& contact) override;

private:
    void Slap();
    void Landed();

    std::optional<int> firstStep; ///< the blue card's: the physics step of its first contacts
    std::string firstMet;         ///< of those, the highest so far
    float firstMetHeight = 0;

    Ref<Body3D> m_rigidbody;
    std::function<void()> m_OverCB;
};

/// The reward of a run: a blue card swings over a red one and is dropped by a tap. The nearer it falls, the more the
/// gold is multiplied, from two to three times.
class Level_07_Controller : public ZR::BaseBeHaviour {
public:
    using Over = std::function<void(int gold)>;

    bool IsShowPlayPaperTip = false; ///< the next tap throws
    bool IsCanClickYesBt = false;
    bool IsPlayPlayPaperOver = false;
    float m_CurrentTimes = 2;
    int m_CurrentDiffTotalGoldCount = 0;
    float settleTime = 4; ///< after the drop, the longest wait for a card to land before the result shows anyway

    /// The multiplier for a blue card that stops that far from the red one, across the table.
    static float TimesForDistance(float distance);
    /// The gold multiplied, rounded to the nearest whole, a half to the even one.
    static int MultipliedGold(float times, int gold);
    /// "X" and the multiplier, as in "X2.5".
    static std::string TimesText(float times);

    /// On the first account of a run the throw is free and the base gold cannot be taken without it.
    void onStartGame(bool isfirstaccount, int t_currentdiffGoldCount, Over t_overcb);
    void onSetStartButtonState(bool isshowfreebt);
    void onClickBtn_FreeStart();
    void onClickBtn_ADStart();
    void onClickBtn_ADGiveUpStart();
    void onClickBtn_YesCB();
    void onStartClickStartGame();
    void onHideAllUI();
    void onSetTimeData(float t_times);
    /// How far the blue card is from the red one across the table.
    float BlueDistance() const;
    int FinalGold() const { return MultipliedGold(m_CurrentTimes, m_CurrentDiffTotalGoldCount); }
    void onCloseUI() { Destroy(object); }

    void OnCreate() override;
    void OnFrame() override;

private:
    void onPlayStartCameraAniamtion(std::function<void()> t_action);
    void onPlayBackCameraAniamtion(std::function<void()> t_action);
    Tween MoveCamera(Vec3 position, Vec3 angles);
    void onPlayBluePaperAnaimation();
    void onStartPlayPaperAnaimtion();
    void onPlayPlayPaperAnaimtion(std::function<void()> t_action, Vec3 t_diffvec);
    void FinishLater(const std::function<void()>& t_action);
    void ShowResult();

    Ref<Object> m_cameraModel, m_Red_Paper, m_Blue_Paper, m_DesUIObj, m_TipNode, m_AcountTipNode;
    Ref<Object> m_ColouredRibbonObj, m_Btn_Yes, m_Btn_FreeStart, m_Btn_ADStart, m_Btn_ADGiveUpStart;
    Ref<Text> m_TextTime, m_Btn_Yes_Gold_Count, m_UI_Times;
    Ref<RedCardController> m_Red_PaperRigidbody;
    Ref<Body3D> m_Blue_PaperRigidbody;
    Vec3 m_InitCameraPositon{0}, m_InitCameraRoration{0};
    Tween m_CurrentSequene;
    Over m_OverCB;
    bool m_IsThrowing = false; ///< a throw has begun, so the start buttons are spent
    bool m_LandingReported = false;
};

} // namespace dawdle
