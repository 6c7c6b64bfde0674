#pragma once

#include <string>
#include <vector>

#include "engine/animation/spline_path.h"
#include "engine/game_kit.h"
#include "engine/render/camera.h"
#include "engine/sprites/particles.h"
#include "squid/common/level_base.h"
#include "squid/common/revive_screen.h"
#include "squid/sugar_cake/cake.h"
#include "squid/sugar_cake/role.h"

namespace dawdle {

/// Sugar-cake carving: the player picks a covered cake and, holding a finger down, runs a needle round the shape
/// printed on it. A stroke held too long cracks the cake; the whole outline before the clock runs out wins.
class Level_02_Controller : public ZR::BaseBeHaviour, public PartyGame, public RevivableGame {
public:
    using Action = std::function<void()>;

    std::vector<Ref<Object>> m_allSugarCakePrefabList;  ///< the cake templates, shuffled at creation
    std::vector<Ref<SoundSource>> keFinishAudioSources; ///< one of the first three sounds as a piece breaks off
    bool IsTest = false;                                ///< neither the clock nor the stroke's allowance runs
    int m_TestIndex = -1;                               ///< a template to show on every place in place of the shuffle

    // Fields that scripts and tests read.
    bool IsSelectSugarCake = false;
    bool IsEngraveCake = false;
    bool m_CurrentEngraveCakeState = false; ///< a stroke is in progress
    bool m_IsFirstOpen = true;              ///< no stroke has started yet
    int m_CurrentSelectIndex = 0;
    float m_TotalTime = 40;
    bool m_IsStartGame = false;
    float m_SmallTotalTime = 0;
    float m_WarningTime = 4;
    float m_LoseTime = 1;
    float m_TotalEngraveTime = 4;
    float m_smallEngraveTime = 0;
    int t_CurrentDifficultyIndex = 0;
    double m_CurrentSugerProessValue = 0;
    bool IsStartTime = false;
    int daoJiShiCount = 0;

    /// "00:" and the whole seconds left, two digits at least.
    static std::string RemainingText(float remaining);
    /// Swaps each entry with one drawn from all but the last place, as the game deals its cakes.
    static void onRandomList(std::vector<Ref<Object>>& list);

    void StartParty(int difficulty, Result win, Result lose) override { onInitData(difficulty, win, lose); }
    void onInitData(int t_difficult, Result t_winAction, Result t_loseAciton);
    void onClickStartGameCB();
    void FuHuo() override;
    /// The chosen cake, or null.
    Ref<SugarCakeMainController> ChosenCake() const { return m_CurrentSugarCakeMainController; }
    int BrokenPieces() const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void onInitNodeData();
    void PlaceContestants();
    void HoldUpTheShape(const Ref<Level_02_RoleController>& winner);
    void PlaceCakes();
    void onStartCameraAnimation();
    void onRayHitSelectCake(Vec2 point);
    void onPlayCameraFocusingAniamtion(Vec3 target);
    void onPlayCakeCoverOpenAniamtion(Ref<Object> cover, Action onOpen);
    void onSetEngraveCakePath(int index);
    /// The tins and the shades of those not chosen: a tall screen would show one of them at the foot of the
    /// carving's close view.
    void ShowOtherTins(bool shown);
    void onPlayFirstOpenCakeAnaimation();
    void onSetEngraveCakeState(bool isEngrave);
    void onPress(Vec2 point);
    void onRelease();
    void onUpdateTime();
    void onUpdateCountDownData(float t_value);
    void onLetGoScreen();
    void onPlayEngraveingAudio();
    void onPlayEngravedAudio();
    void onLevelResultCB(bool iswin);
    void onPlayGameResultAniamtion(bool iswin, Action t_overCb);
    void PlayWin(Action t_overCb);
    void PlayLoss(Action t_overCb);
    /// Moves, turns and zooms the camera together.
    Tween CameraShot(Vec3 localPosition, Vec3 localEuler, float fov, float seconds);

    Ref<Object> m_ModelCamera;
    Ref<Camera> camera;
    Vec3 cam_toBing_worldPos{0}, cam_toBing_worldAngle{0};
    Ref<Object> m_WarningUIObj, m_Bt_StartGame, m_ChooseTipObj, m_TipOperationNode;
    Ref<Object> m_NeedleObj, m_NeedlePoint, m_LightObj, m_OtherModel;
    Ref<SplineFollower> m_NeedleCtrl;
    Ref<Text> m_UIRemainTime;
    Ref<Particles> m_BloodDripping;
    Ref<ZR::CountDownController> m_CountDownController;
    Ref<Level_02_RoleController> m_NpcController, m_MainRoleController;
    std::vector<Ref<Level_02_RoleController>> m_PlayerNpcControllerList;
    Ref<SugarCakeMainController> m_CurrentSugarCakeMainController;
    Map_level2 m_CurrentMap_level2Data;
    std::vector<Ref<Object>> m_allPlayerObjList, m_allSugarCakeObjList, m_allSugarCakePointObjList;
    std::vector<Ref<SplinePath>> m_SugarCakePathList;
    bool canCheckUpdate = false;
    bool introPlaying = false; ///< the needle is on its way to the outline
    float daoJiShiTimer = 1;
    Ref<SoundSource> keYingAudioSource;
    Asset<SoundClip> m_CurrentEngraveingAudio;
};

} // namespace dawdle
