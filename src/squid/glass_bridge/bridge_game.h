#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/game_kit.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "squid/common/level_base.h"
#include "squid/common/revive_screen.h"

namespace dawdle {

class Animator;
class Body3D;
class Game05GameUI;
class Game05Player;
class TimeCount;

/// The glass bridge: the game shows which panel of each row holds, and the player must then cross by tapping one
/// panel of the next row at a time before the clock runs out. A wrong panel breaks, and the player falls.
class BridgeGame : public ZR::BaseBeHaviour, public PartyGame, public RevivableGame {
public:
    static constexpr int kPanels = 16;
    static constexpr int kMostRows = kPanels / 2;
    static constexpr Color kRestColor{255 / 255.f, 30 / 255.f, 30 / 255.f, 150 / 255.f};
    static constexpr Color kHighlightColor{20 / 255.f, 229 / 255.f, 71 / 255.f, 1};

    static inline Ref<BridgeGame> Instance;
    static inline int curStageIndex = 1;  ///< the difficulty + 1
    static inline bool isSuccess = false; ///< the last jump was onto a holding panel

    // The table.
    std::vector<Map_level5> m_Map_level5_List;
    Map_level5 currentRow;

    int glassLine = 5; ///< rows of this stage
    int stageTime = 40;
    int showResultTime = 5;
    float showResultAniTime = 0; ///< of one colour step of the answer display
    bool isCanPlay = false;
    std::vector<int> resultList; ///< the number of each row's holding panel, from 1
    bool isShowingResult = false;
    int curRow = 0; ///< the row to choose next
    int curFailIndex = 0;
    float jumpPower = 2;
    bool isStartJump = false;
    std::vector<Ref<Object>> resKuais; ///< the holding panels, in row order
    int curWayIndex = 0;               ///< rows crossed
    std::vector<std::string> hasBreakBoLis;
    bool isFalling = false, isWin = false, isShineDanger = false;
    bool isTimeUp = false; ///< the clock has run out: no more taps are taken
    int curBaoZaIndex = 0; ///< the next row to break at the win

    // Set by the content.
    std::vector<Ref<Object>> glassArr; ///< "glass_1" to "glass_16"
    Ref<Light> light_gameing, light_win;
    Ref<Camera> camera_GameingAndGameFail, camera_playerDie, camera_GameWin;
    std::vector<Ref<Object>> npcs;
    std::vector<Ref<Animator>> npcAnimators;
    Ref<Object> qiaoKuangs, endPlane, endPos, endPoint;
    Ref<Object> tipBg, timeObj;
    Ref<Image> dangerousObj;
    Ref<Object> curPlayer;
    Ref<Object> finishAni;
    Asset<SoundClip> bridgeCrackingSound, boLiSuiKaiSound;
    Ref<SoundSource> qiMaWuAudioSource, bgmAudioSource;
    Ref<Game05GameUI> game05GameUI;
    Ref<Game05Player> game05Player;
    Ref<TimeCount> timeCount;

    /// Where the play camera stands for each panel.
    static Vec3 CameraPositionOf(int panel);
    /// The bridge's size for a number of rows: the end platform's place, the frame's scale and the end view.
    struct Size {
        std::optional<Vec3> endPlatform;
        Vec3 frameScale;
        Vec3 endView;
    };
    static Size SizeFor(int rows);
    /// The line `y = k x + c` on which the start tip's height follows the screen's shape.
    static float TipHeight(float heightOverWidth);

    // The menu's entry, through the launcher's hand-over.
    void initGameData(int t_diff, Result t_winaciton, Result t_loseaction);
    void StartParty(int difficulty, Result win, Result lose) override { initGameData(difficulty, win, lose); }
    void showResult();
    void showGameFail();
    void FuHuo() override;
    void ShineDanger();
    void StopShineTween();
    void setIsCanPlay(bool isCan) { isCanPlay = isCan; }
    void OnExplosion(float /*time*/, int /*state*/) {}
    bool IsExplodable(Ref<Object> obj) const;
    void ExplodeObject(Ref<Object> obj);

    void initGame();
    void createRandomStage();
    void initBreakGlass();
    void SetTipBg();
    void showEnd();
    void showAllEnd();
    void showNextStep(bool isShow);
    void checkResult(const std::string& goName);
    void successProcess(int glassIndex);
    void FailProcess(int glassIndex, const std::string& glassName);
    void sucessJumpEnd();
    void failJumpEnd();
    void startFalling();
    void jumpEndPos();
    void turnCamera();
    void showWin();
    void baoZaCallback();
    void jumpEndPosAniEnd();
    void showGameWin();
    void ForwradOneStep();
    void CamGrassMove(int boLiIndex);
    void CamLatKuaiMove();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<MeshRenderer> PanelRenderer(int panel) const;
    Ref<Object> Panel(int panel) const { return glassArr.at(panel - 1); }
    /// Moves and turns the play camera, straight, into the list of the latest choice.
    void MoveCamera(Vec3 position, float seconds, Tween::Action then = {});
    void JumpOnto(Ref<Object> panel, Tween::Action landed);
    void FlashOn();
    void ShowCameras(bool play, bool fall, bool win);

    Ref<SoundSource> source;
    TweenList shingDangerTweens, lastJumpTweens;
    Tween finishAniTween, nextStep1, nextStep2;
};

/// The countdown on its text: seconds and hundredths, a warning flash from five seconds, and five ticks at most.
class TimeCount : public Component {
public:
    static constexpr int kMostTicks = 5;
    static constexpr int kWarnFrom = 5; ///< whole seconds

    int hour = 0, minute = 0;
    int second = 0;
    int millisecond = 0;
    int a = 0; ///< 1 while counting
    float timeSpend = 0;
    float daoJiShiTimer = 1;
    int daoJiShiTimeCount = 0;
    Ref<BridgeGame> bridgeGame;

    void setTime(float time);
    void startCount() { a = 1; }
    void stopCount() { a = 0; }
    void timeOut();

    void OnFrame() override;
    void OnDisable() override { allTweens.KillAll(); }

private:
    void ShowTime();

    TweenList allTweens;
};

} // namespace dawdle
