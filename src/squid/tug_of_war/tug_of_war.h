#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/game_kit.h"
#include "squid/common/level_base.h"
#include "squid/common/words.h"
#include "squid/tug_of_war/puller.h"

namespace dawdle {

/// The tug of war: taps keep the team's power inside a band, and while it is there the rope comes their way.
class BHManController : public ZR::BaseBeHaviour, public PartyGame {
public:
    using Action = std::function<void()>;

    std::vector<Ref<BHPlayeController>> _AllPlayers;
    SoundTakes tapSounds;  ///< one answers each tap at once
    SoundTakes ropeSounds; ///< the rope's creak, which comes a little later
    float _CurPower = 0;
    float _MaxPower = 100;
    float _ClickPower = 10;
    int _CurrentDifficultyIndex = 0;
    int _FontStartGameId = kWordTapToStart;
    bool _IsStartGame = false;
    float _TotalTime = 40;
    float _SmallTotalTime = 0;                  ///< seconds played
    int _SafeAreaUpdateCount = 0;               ///< how often the band has moved
    std::array<int, 2> _SafeAreaPower{51, 100}; ///< the band's ends
    float m_CurrentProessValue = 0;             ///< the power as a share
    float m_CurrentRopeMoveSpeed = 0.5f;

    /// Seconds and hundredths, as in "05:25".
    static std::string ClockText(float seconds);

    void OnInitData(int difficult, PartyGame::Result t_winaction, PartyGame::Result t_loseaction);
    void StartParty(int difficulty, PartyGame::Result win, PartyGame::Result lose) override {
        OnInitData(difficulty, std::move(win), std::move(lose));
    }
    bool IsStartGame() const { return _IsStartGame; }
    void Btn_StartGame();
    /// The "go" button.
    void OnClickAddPower();

    /// With `isAnimation` the bar is left to catch up later.
    void OnChangePower(float power, bool isAnimation);
    bool CheckIsInSafeArea() const;
    void SetProgressbarColor(bool isInSafeArea);
    void onSetProgressbar(float t_value);
    void UpdateProgressbar();
    /// How far the rope has come towards the player's side.
    float RopeOffset() const;

    void onPlayRoleAnimation(BHEOLESTATE t_state, TeamStateEnum t_roleenum, const Action& t_aciton = {});
    /// Drags a team over the edge.
    void onPlayLineAnimaiton(TeamStateEnum t_roleenum, float t_endvecX, float t_time, bool IshaveMainRole);
    void onAddBloodstainPrefab(Vec3 t_vec);
    /// Only stops play.
    void OnSetGameResult(bool isWin);
    void onGameResultAniamtion(bool iswin, Action t_tweencallback, bool ishaveanimation);

    void OnCreate() override;
    void OnFrame() override;

private:
    void SetUpInterface();
    void SetUpPullers();
    void onClickScreenCB(Vec2 t_vec);
    void onCreateClickItem(Vec2 position);
    void MoveBand();
    void onUpdateRopeMove();
    void onSetProgressBarPositon(float t);
    void SetSafeAreaLocalPostion();
    void onGameResultCB(bool iswin, bool ishaveanimation);
    void onPlayGameWinAnimation(Action t_tweencallback);
    void onPlayGameLoseAnimation(Action t_tweencallback, bool ishaveaniamtion);
    Tween SwingCamera(Vec3 position, Vec3 angles);

    Ref<Object> _BtnStartGame, _BtnAddPower, _UINode, _WarningUIObj, _ClickItemPrefab;
    Ref<Text> _UIRemainTime;
    Ref<Image> _Progressbar;
    Ref<Object> _SafeArea;      ///< the band's marker
    Ref<Object> _ProessBarNode; ///< the marker at the end of the bar's fill
    Ref<Object> _RopeModel;     ///< the rope with both teams
    Ref<Object> _RopeModelObj;  ///< the rope alone
    Ref<Object> _SelfDragPoint, _EnemyDragPoint;
    Map_level3 _CurrentMap_level3Data;
    std::vector<Ref<BHPlayerController>> m_AllPlayerController;
    Ref<Object> m_PlayerSelfObj;
    float _SafeAreaUpdateTime = 0;
    float m_InitRopeX = 0;
    float m_ProessWidth = 0;
    bool m_isGoinResult = false; ///< the result is decided
};

} // namespace dawdle
