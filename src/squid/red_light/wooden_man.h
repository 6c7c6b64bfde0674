#pragma once

#include <string>
#include <vector>

#include "engine/game_kit.h"
#include "engine/render/mesh_renderer.h"
#include "squid/common/level_base.h"
#include "squid/common/revive_screen.h"
#include "squid/red_light/camera_move.h"
#include "squid/red_light/racer.h"
#include "squid/red_light/turret.h"

namespace dawdle {

/// Red light, green light: forty racers cross a field against the clock, and must keep still while the doll looks.
class WoodenManController : public ZR::BaseBeHaviour, public PartyGame, public RevivableGame {
public:
    using Result = PartyGame::Result;

    /// Where a racer carries its figure.
    static constexpr std::string_view kFigureAnchor = "CharacterAnchor/Character";

    Ref<MeshRenderer> lineWinMeshRender; ///< the finish line
    Ref<Object> lineStart;
    Ref<Object> playerModelPar;
    Ref<Object> prefabEnemy;
    Ref<Object> obstacle_level_1, obstacle_level_2, obstacle_level_3;
    Ref<Image> redLightImg; ///< fills up as the green light runs out
    Ref<Text> tipText;      ///< names the light
    Ref<SoundSource> bgAudioSource;
    std::vector<Ref<Object>> checkStartPoints, checkEndPoints; ///< the lines of sight from the camera to the doll
    Ref<MeshRenderer> bossRender;
    float stainScale = 1;

    int m_TotalRoleCount = 40;
    float m_TotalTime = 40;
    float m_dangerousTime = 2;   ///< seconds for which the doll looks
    float m_girlTurnTime = 0.5f; ///< of one turn of its head
    float m_InitSafeTime = 4;    ///< of the first green light
    float m_DiminishingSafeTimeInterval = 0.8f;
    float m_MinsafeTime = 1;

    bool m_IsStartGame = false;   ///< the clock runs and the racers may act
    bool IsSafeState = true;      ///< false while the doll looks
    bool isInMySafeState = false; ///< the light is green; it turns red a moment before the doll looks
    bool isGamePause = false;
    float m_safeTime = 4;       ///< seconds of the present green light
    float m_SmallTotalTime = 0; ///< seconds run so far
    int m_CurrentRemainRoleCount = 0;
    int t_CurrentDifficultyIndex = 0;
    /// The difficulty as the menu handed it over, before the table clamps it; the obstacles go by it.
    std::optional<int> givenDifficulty;

    /// Seconds and hundredths, as "09:50".
    static std::string ClockText(float seconds);

    void StartParty(int difficulty, Result win, Result lose) override { onInitData(difficulty, win, lose); }
    void onInitData(int t_difficult, Result t_winAction, Result t_loseAciton);
    void onClickStartGameCB();
    /// Only the first call ends the game; the result is reported a little later.
    void onSetGameResult(bool iswin);
    void FuHuo() override;

    // For the racers.
    void onSetUITipNodeState(bool Isshow) { operationHint->SetActive(Isshow); }
    void onShootMoveRole(Ref<Object> racer);
    void onRoleDieFunc() { ShowRacersLeft(m_CurrentRemainRoleCount - 1); }
    void onAddBloodstainPrefab(Vec3 position);
    void onLoseCameraAniamtion();
    void onWinCameraAniamtion();

    void OnCreate() override;
    void OnFrame() override;
    /// A scene that unloads ends the level before the list goes with it, and the line must blink no more.
    void OnDestroy() override { lineWinTweens.KillAll(); }

private:
    // Setting up, in wooden_man_setup.cpp.
    void onInitNodeData();
    // The two "Positon"s keep the spelling that their callers know them by.
    void onInitPlayerPositon();
    void LoadPlayerModel(int number);
    void onInitEnemyPositon(int playerFigure);
    void SetZhangAis();

    /// The doll's cycle, from a green light until it finds the game stopped.
    Routine onPlayGirlHeadAniamtion(bool Isfirst);
    Tween TurnHead(float yaw);
    void BeginGreenLight();
    void onSetPlayerProessValue(float t_value);
    void ShowLight(bool green);
    void onPlayStartAudio();
    void SilenceSong();
    void onUpdateEnemyAIState(bool issafe);

    void RunCountdown();
    void RunClock();
    void SetLineWin();
    void BlinkLine(bool shown);
    void ShowRacersLeft(int count);
    void onKillAllRole();
    void onPlayGunAudio();
    void onStartCameraAniamtion();
    Tween MoveCamera(Vec3 position, float pitch);
    void CloseInOnPlayer(float height, float behind, float pitch);

    Ref<PlayerController> player;
    Ref<CameraMove> camera;
    Ref<Object> head, warning, stopSign, signs, startButton, operationHint, playerMarker;
    Ref<Image> secondCountdown;
    Ref<Text> clockText, racersText;
    std::vector<Ref<PlayerController>> m_allRoleList; ///< the player first
    std::vector<Ref<ZR::BatteryController>> m_allBatteryCtrlList;

    Map_level1 m_CurrentMap_level1Data;
    float m_diffDistanceZ = -200; ///< where the player starts
    RoutineHandle dollCycle;
    int m_CurrentDiminishingIndex = 0; ///< green lights so far
    float greenSince = 0;              ///< on the game's clock
    bool IsProessDaoJiShi = false;     ///< the green light is counting down
    float m_small_proess_time = 0, m_proess_total = 3;
    float bgAudioPitch = 1;
    int m_logBeforBatteryID = -1; ///< the turret that shot last
    bool isTweening = false;      ///< the finish line blinks
    TweenList lineWinTweens;
    Vec3 cameraFollowDieBeforWorldPos{0};
    Asset<SoundClip> m_CurrentGunAudio;
};

} // namespace dawdle
