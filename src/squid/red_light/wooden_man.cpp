/*
 * Runs the match from the start button to the result. After the camera flight a coroutine turns
 * the doll's head by timed waits, while OnFrame advances the green countdown and the match clock.
 * The coroutine sets IsSafeState and the countdown ends isInMySafeState, so both take their length
 * from BeginGreenLight. m_IsStartGame gates them: onSetGameResult lowers it, and FuHuo raises it
 * again after a loss.
 */
#include "squid/red_light/wooden_man.h"

#include "engine/game_kit.h"
#include "publisher/analytics.h"
#include "shell/box.h"
#include "squid/common/common_zr.h"
#include "squid/common/run.h"
#include "squid/common/squid_content.h"

namespace dawdle {
namespace {

constexpr float kFacingAway = 0, kFacingField = 180;
constexpr float kPitchStep = 0.1f, kHighestPitch = 1.8f;
constexpr float kSteadyLineDistance = 155, kBlinkSeconds = 0.1f;
constexpr float kAimHeight = 10;
constexpr float kResultDelay = 2.1f;
constexpr float kTooLateToRevive = 2; ///< seconds left on the clock

constexpr float kCameraSeconds = 1.5f;
constexpr float kFollowHeight = -41.21f, kFollowPitch = 10;

} // namespace

std::string WoodenManController::ClockText(float seconds) {
    // The sum is done in double and then cut to whole hundredths, so the tiny addition lifts
    // 1203.99999 over 1204 and gives "12:04" rather than "12:03". A negative time reads "00:00".
    constexpr double kRounding = 1e-3; // 12.04 is held as 12.03999...
    const int hundredths = static_cast<int>(std::max(seconds, 0.f) * 100.0 + kRounding);
    return fmt::format("{:02}:{:02}", hundredths / 100, hundredths % 100);
}

void WoodenManController::onClickStartGameCB() {
    MyAudios::Instance()->PlayGameBtnCommonSound_SquicGame();
    const PartyGameInfo& game = *PartyGameInfo::ByName("muTouRen");
    NqGameAnalytics::GameStart(game.StoredDifficulty() + 1, game.title);
    object->Find("GameCanvas/tip")->SetActive(true);
    HidePartyProgress();
    if (const auto run = SquidGameController::Instance()) run->onSetComnonUIState(false, false);
    startButton->SetActive(false);
    onStartCameraAniamtion();
}

// Both tweens last equally long, so the returned rotation also stands for the end of the movement,
// and a caller may wait on it alone.
Tween WoodenManController::MoveCamera(Vec3 position, float pitch) {
    Tween::LocalMove(camera->object, position, kCameraSeconds);
    return Tween::LocalRotate(camera->object, {pitch, 0, 0}, kCameraSeconds);
}

void WoodenManController::onStartCameraAniamtion() {
    const Vec3 behindPlayer{0, kFollowHeight, player->object->Position().z + camera->m_diffDistanceZ};
    // The doll's cycle starts only when the flight has ended, and m_IsStartGame rises later still,
    // after the first turn of the head, so the flight costs no time on the clock.
    MoveCamera(behindPlayer, kFollowPitch).OnComplete(this, [this] {
        for (const auto& shown : {playerMarker, operationHint, clockText->object, racersText->object}) {
            shown->SetActive(true);
        }
        camera->InitCameraData();
        dollCycle = StartRoutine(onPlayGirlHeadAniamtion(true));
    });
}

void WoodenManController::CloseInOnPlayer(float height, float behind, float pitch) {
    // Following has to stop first, or it would pull against the tweens that move the camera here.
    camera->onStopCameraMove();
    const Vec3 place = player->object->LocalPosition();
    MoveCamera({place.x, height, place.z - behind}, pitch);
    signs->SetActive(false);
}

void WoodenManController::onWinCameraAniamtion() {
    CloseInOnPlayer(-65.3f, 30, 21.66f);
}

void WoodenManController::onLoseCameraAniamtion() {
    // Taken before the camera moves, because FuHuo puts it back at this place.
    cameraFollowDieBeforWorldPos = camera->object->Position();
    CloseInOnPlayer(-45.6f, 60, 36.3f);
}

Tween WoodenManController::TurnHead(float yaw) {
    return Tween::LocalRotate(head, {0, yaw, 0}, m_girlTurnTime);
}

Routine WoodenManController::onPlayGirlHeadAniamtion(bool Isfirst) {
    if (Isfirst) {
        co_await TurnHead(kFacingAway);
        m_IsStartGame = true;
    }
    // Only the first round finds the head turned away already. Later the light goes green while
    // the head still turns back, so with turns of 0.5 s it is red for a full second before the
    // doll looks; in the first round it is red for half a second.
    for (bool turnedAway = Isfirst;; turnedAway = false) {
        BeginGreenLight();
        if (!turnedAway) co_await TurnHead(kFacingAway);
        co_await Seconds(m_safeTime);
        // The stop is noticed only here, after a green wait. A cycle may therefore outlive the end
        // of the game for a while, which is why FuHuo asks whether it still runs.
        if (!m_IsStartGame) co_return;
        co_await TurnHead(kFacingField);
        IsSafeState = false;
        co_await Seconds(m_dangerousTime);
    }
}

void WoodenManController::BeginGreenLight() {
    // The index counts up after use, so the first light has its full length. With 4 s, steps of
    // 0.8 and a least time of 1, the lights last 4, 3.2, 2.4, 1.6 and then 1 second, where the sum
    // alone would give 0.8.
    const float shortening = m_DiminishingSafeTimeInterval * static_cast<float>(m_CurrentDiminishingIndex++);
    m_proess_total = m_safeTime = std::max(m_InitSafeTime - shortening, m_MinsafeTime);
    m_small_proess_time = 0;
    greenSince = Time::Now();
    isInMySafeState = IsSafeState = IsProessDaoJiShi = true;
    ShowLight(true);
    onPlayStartAudio();
    onUpdateEnemyAIState(true);
}

void WoodenManController::onSetPlayerProessValue(float t_value) {
    redLightImg->fillAmount = secondCountdown->fillAmount = Clamp01(t_value);
    // A full bar is the moment of red. RunCountdown drops IsProessDaoJiShi on the same frame, so
    // what follows happens once for each green light. IsSafeState stays true until the head has
    // turned.
    if (t_value < 1) return;
    isInMySafeState = false;
    ShowLight(false);
    SilenceSong();
    if (muTuoRenBgAudioSource) muTuoRenBgAudioSource->Pause();
    onUpdateEnemyAIState(false);
}

void WoodenManController::ShowLight(bool green) {
    if (Box::IsChinese()) {
        tipText->SetText(green ? "允许活动" : "不准动");
    } else {
        tipText->SetText(green ? "Green Light" : "Red Light");
    }
    warning->SetActive(!green);
    stopSign->SetActive(!green);
}

void WoodenManController::onPlayStartAudio() {
    if (player->onGetIsNoOperastate()) return;
    bgAudioSource->Stop(); // or a paused song would go on from where it was
    bgAudioSource->pitch = bgAudioPitch;
    bgAudioSource->Play();
    // The pitch rises after the song has started, so it takes effect with the next green light.
    bgAudioPitch = std::min(bgAudioPitch + kPitchStep, kHighestPitch);
}

void WoodenManController::SilenceSong() {
    Box::RunFun_android_weChat([this] { bgAudioSource->Pause(); }, [this] { bgAudioSource->Stop(); });
}

void WoodenManController::onUpdateEnemyAIState(bool issafe) {
    for (const auto& racer : m_allRoleList) {
        // A racer without an EnemyAICtrl is passed over and gets no random state.
        if (const auto computer = racer->object->Get<ZR::EnemyAICtrl>()) computer->onSetRandomState(issafe);
    }
}

void WoodenManController::OnFrame() {
    if (isGamePause) return;
    if (QuickClearPressed()) onSetGameResult(true);
    // Everything below stands still until the first turn of the head is done, and again after a
    // result.
    if (!m_IsStartGame) return;
    SetLineWin();
    if (IsProessDaoJiShi) RunCountdown();
    RunClock();
}

void WoodenManController::RunCountdown() {
    m_small_proess_time += Time::Delta();
    const float share = m_small_proess_time / m_proess_total;
    onSetPlayerProessValue(share);
    IsProessDaoJiShi = share < 1;
}

void WoodenManController::RunClock() {
    m_SmallTotalTime += Time::Delta();
    const float left = Box::isTestCharacetrMode() ? 0 : m_TotalTime - m_SmallTotalTime;
    clockText->SetText(ClockText(left));
    if (left > 0) return;
    // A player in mid-dive has touched the finish in time.
    if (!Box::isTestCharacetrMode() && !player->isWin) onSetGameResult(false);
    onKillAllRole();
}

void WoodenManController::SetLineWin() {
    const bool near =
        Distance(player->object->Position(), lineWinMeshRender->object->Position()) <= kSteadyLineDistance;
    // Far off, the line blinks during green and is hidden during red; within 155 units it shows
    // steadily. The exchange starts one blinking chain, where a plain call would start another on
    // every frame.
    if (!near && isInMySafeState) {
        if (!std::exchange(isTweening, true)) BlinkLine(true);
        return;
    }
    if (std::exchange(isTweening, false)) lineWinTweens.KillAll();
    lineWinMeshRender->SetEnabled(near);
}

void WoodenManController::BlinkLine(bool shown) {
    lineWinMeshRender->SetEnabled(shown);
    // Each call books the opposite one in lineWinTweens, so the blinking goes on until that list
    // is killed.
    MyTool::DelayToDo([this, shown] { BlinkLine(!shown); }, kBlinkSeconds, lineWinTweens);
}

void WoodenManController::onShootMoveRole(Ref<Object> racer) {
    const int last = static_cast<int>(m_allBatteryCtrlList.size()) - 1;
    if (last < 0) return;
    int turret = 0;
    do turret = CommonZR::onGetRandomNumber(0, last);
    while (turret == m_logBeforBatteryID && last > 0);
    m_allBatteryCtrlList[turret]->onShootLine(racer->Position() + kUp * kAimHeight);
    onPlayGunAudio();
    m_logBeforBatteryID = turret;
}

void WoodenManController::onPlayGunAudio() {
    // Loaded at the first shot and kept; if loading gives nothing, the next shot tries again.
    if (!m_CurrentGunAudio.get()) m_CurrentGunAudio = SquidContent::Sound("Gun_4_2");
    if (m_CurrentGunAudio.get()) onCreateAudioRes(m_CurrentGunAudio);
}

void WoodenManController::ShowRacersLeft(int count) {
    m_CurrentRemainRoleCount = count;
    racersText->SetText(std::to_string(count));
}

void WoodenManController::onAddBloodstainPrefab(Vec3 position) {
    if (const auto stain = SquidContent::PlaceStain(object, position)) stain->Child(0)->SetLocalScale(Vec3(stainScale));
}

void WoodenManController::onKillAllRole() {
    for (const auto& racer : m_allRoleList) {
        if (racer != player || !Box::isWuDi()) racer->onKillRole();
    }
}

void WoodenManController::onSetGameResult(bool iswin) {
    SilenceSong();
    // The exchange lets the first result through and drops later ones, such as a loss by the clock
    // after a win. It also halts the clock at that moment.
    if (!std::exchange(m_IsStartGame, false)) return;
    const Map_level1& row = m_CurrentMap_level1Data;
    const int gold = iswin ? CommonZR::onGetRandomNumber(row.level_gold_min, row.level_gold_max) : 0;
    const auto report = [this, iswin, gold] {
        // The clock has stood still during the delay, so this is the time left at the loss: 38.5
        // of 40 seconds run leaves 1.5 and ends the game for good, while 37 leaves 3 and goes to
        // onResultCB.
        if (!iswin && m_TotalTime - m_SmallTotalTime <= kTooLateToRevive) return LoseForGood();
        PauseAllGameAudioSource();
        onResultCB(iswin, gold);
    };
    StartRoutine(DetimeFunc(report, kResultDelay));
}

void WoodenManController::FuHuo() {
    ResumeAllGameAudioSource();
    isGamePause = false;
    bgAudioSource->Play();
    player->Revive();
    camera->object->SetPosition(cameraFollowDieBeforWorldPos);
    camera->object->SetEuler({kFollowPitch, 0, 0});
    camera->InitCameraData();
    // Takes back the one that onRoleDieFunc subtracted when the player fell.
    ShowRacersLeft(m_CurrentRemainRoleCount + 1);
    m_IsStartGame = true;
    IsGameOver = false;
    // m_IsStartGame must be true by now, since the cycle ends itself when it finds it false. A
    // cycle that is still waiting is kept, because a second one would turn the same head.
    if (!dollCycle.Running()) dollCycle = StartRoutine(onPlayGirlHeadAniamtion(false));
    // The doll went on while the countdown stood still: catch up, or it would look while the light is still green.
    m_small_proess_time = Time::Now() - greenSince;
}

REGISTER_DERIVED(WoodenManController, ZR::BaseBeHaviour, lineWinMeshRender, lineStart, playerModelPar, prefabEnemy,
                 obstacle_level_1, obstacle_level_2, obstacle_level_3, redLightImg, tipText, bgAudioSource,
                 checkStartPoints, checkEndPoints, bossRender, stainScale, m_TotalTime, m_InitSafeTime, m_MinsafeTime,
                 m_IsStartGame, IsSafeState, isInMySafeState, m_safeTime, m_SmallTotalTime, m_CurrentRemainRoleCount,
                 t_CurrentDifficultyIndex);

} // namespace dawdle
