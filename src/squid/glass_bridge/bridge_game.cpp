/*
 * Runs a bridge whose rows have two panes each, of which one holds. initGameData picks the stage
 * and draws the holding panes; showResult lights them and hands on by tween callbacks to
 * showAllEnd, which starts the clock and allows taps. A tap goes through checkResult to a jump,
 * whose landing either moves curRow on or breaks the pane. FuHuo sets a fallen player on the pane
 * that holds, and a tap on the end leads to the win. TimeCount runs the clock and acts on the
 * bridge's flags.
 */
#include "squid/glass_bridge/bridge_game.h"

#include <algorithm>
#include <charconv>

#include "engine/animation/animator.h"
#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/shatter.h"
#include "shell/box.h"
#include "squid/common/common_zr.h"
#include "squid/common/run.h"
#include "squid/glass_bridge/bridge_player.h"

namespace dawdle {
namespace {

constexpr float kPanelCameraY = 2.92f, kPanelCameraZ = -0.12f;
// Entry i belongs to panel i + 1, and each pair of entries is one row. The values fall because the
// bridge runs towards negative x.
constexpr std::array<float, BridgeGame::kPanels> kPanelCameraX{31.63f, 31.13f, 26.46f, 26.11f, 21.6f, 21.23f,
                                                               16.71f, 16.03f, 11.63f, 11.14f, 6.32f, 5.9f,
                                                               1.18f,  0.56f,  -4.42f, -5.17f};
constexpr Vec3 kCameraAngles{20, -90, 0};
constexpr Vec3 kStartView{36.32f, 3.09f, -0.12f};
constexpr float kStartViewSeconds = 0.8f;
constexpr float kCameraSeconds = 1;
constexpr float kJumpSeconds = 1;
constexpr float kStandHeight = 0.186f; ///< of the player's feet over a panel's origin
constexpr float kTapsAgainAfter = 0.65f;
constexpr float kRayLength = 200;
constexpr int kJointBlinks = 7;
constexpr float kBlinkStep = 0.5f;
constexpr float kLandingShown = 1.7f;
constexpr int kLandingShake = 150; ///< milliseconds
constexpr float kFallAfter = 0.5f, kShatterSoundAfter = 0.7f;
constexpr float kLossCheckAfter = 1;
constexpr int kMostSecondsForFinalFailure = 2;
constexpr float kRowBreakEvery = 0.3f;
constexpr float kDanceSeconds = 4.46f, kDanceEndSeconds = 2.3f;
constexpr float kWinShatterVolume = 0.4f;
constexpr float kSpectatorsShrinkTo = 1.7f, kSpectatorsShrinkBy = 0.3f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kFlashDimAlpha = 120 / 255.f;
constexpr float kThirdSpectatorCheersAfter = 1;
constexpr Vec3 kFallCameraPlace{0.098f, 2.54827f, -4.027f}, kFallCameraAngles{10, 0, 0};

/// The number after the "_" of a panel's name, or 0.
int PanelNumber(std::string_view name) {
    // "glass_12" gives 12. A name without "_" or without digits after it leaves the 0, which
    // CameraPositionOf does not accept.
    const auto underscore = name.rfind('_');
    int number = 0;
    if (underscore != std::string_view::npos)
        std::from_chars(name.data() + underscore + 1, name.data() + name.size(), number);
    return number;
}

std::string PanelName(int panel) {
    return "glass_" + std::to_string(panel);
}

} // namespace

Vec3 BridgeGame::CameraPositionOf(int panel) {
    // Panels count from 1; a number outside 1 to 16 makes at() throw.
    return {kPanelCameraX.at(panel - 1), kPanelCameraY, kPanelCameraZ};
}

BridgeGame::Size BridgeGame::SizeFor(int rows) {
    // The frame's z scale is 0.22 for each row, so 4 rows give 0.88 and 8 give 1.76, while the end
    // platform moves a little over 5 units further along x with each row. A new row count needs
    // all three values to agree.
    switch (rows) {
        case 4:
            return {Vec3{1.56f, -0.6f, 0}, {1.85f, 1.85f, 0.88f}, {10.94f, 2.48f, -0.26f}};
        case 5:
            return {Vec3{-3.59f, -0.6f, 0}, {1.85f, 1.85f, 1.1f}, {5.69f, 2.48f, -0.26f}};
        case 6:
            return {Vec3{-8.87f, -0.6f, 0}, {1.85f, 1.85f, 1.32f}, {0.44f, 2.48f, -0.26f}};
        case 7:
            return {Vec3{-14.14f, -0.6f, 0}, {1.85f, 1.85f, 1.54f}, {-4.75f, 2.48f, -0.26f}};
        case 8:
            return {Vec3{-19.29f, -0.6f, 0}, {1.85f, 1.85f, 1.76f}, {-9.86f, 2.48f, -0.26f}};
        default:
            // Without a place for the end platform, initGame leaves it where it stands.
            return {std::nullopt, Vec3(1.85f), Vec3(0)};
    }
}

float BridgeGame::TipHeight(float heightOverWidth) {
    // The height falls as the screen gets narrower: on the line through both pairs, a ratio of 2.0
    // comes to about 76.
    const auto [k, c] = MyTool::GetFun_kxb(1.77f, 84, 2.22f, 68);
    return k * heightOverWidth + c;
}

void BridgeGame::OnCreate() {
    Instance = this;
    isSuccess = false;
    ShowCameras(true, false, false);
    if (const auto screen = squicGame_fuHuoUI::Instance()) screen->bridgeGame = this;
}

void BridgeGame::initGameData(int t_diff, Result t_winaciton, Result t_loseaction) {
    if (const auto run = SquidGameController::Instance()) run->onSetComnonUIState(true, false);
    // Stages count from 1 and t_diff from 0; initGame takes the 1 off again to index the table.
    curStageIndex = t_diff + 1;
    onInitAction(std::move(t_winaciton), std::move(t_loseaction));
    auto& table = OrrinFramework::LoadConfigData::_Map_level5Manager;
    m_Map_level5_List = table.Loaded().GetList();
    initGame();
}

void BridgeGame::initGame() {
    // Taps stay off until showAllEnd has finished its camera move.
    isCanPlay = false;
    // A stage past the table's end takes its last row.
    const auto row = TakeRow(OrrinFramework::LoadConfigData::_Map_level5Manager, curStageIndex - 1);
    if (!row) return;
    currentRow = *row;
    // The first two stages have a fixed 4 and 5 rows, whatever their table rows say.
    glassLine = curStageIndex == 1 ? 4 : curStageIndex == 2 ? 5 : row->level_glass;
    // The bridge has sixteen panels.
    glassLine = std::clamp(glassLine, 1, kMostRows);
    stageTime = row->level_time;
    showResultTime = row->level_out_time;
    // The time of one tint. With a level_out_time of 12 and 4 rows it is 12 / 6 * 0.5 = 1 second,
    // so showResult spends 2 seconds on each row, one to light the pane and one to fade it.
    showResultAniTime = static_cast<float>(row->level_out_time) / static_cast<float>(glassLine + 2) * 0.5f;

    const Size size = SizeFor(glassLine);
    if (size.endPlatform && endPlane) endPlane->SetLocalPosition(*size.endPlatform);
    if (qiaoKuangs) qiaoKuangs->SetLocalScale(size.frameScale);
    createRandomStage();
    initBreakGlass();
}

void BridgeGame::createRandomStage() {
    resultList.clear();
    // Row r, counted from 0, has the panels 2r + 1 and 2r + 2, and one of them is drawn to hold:
    // for row 3 that is 7 or 8.
    for (int r = 0; r < glassLine; ++r) resultList.push_back(2 * r + 1 + RandomInt(0, 2));
}

void BridgeGame::initBreakGlass() {
    // Hiding all panels first clears those that a longer bridge would have shown; then only the
    // first two for each row come back.
    for (const auto& panel : glassArr) panel->SetActive(false);
    for (int panel = 1; panel <= 2 * glassLine && panel <= static_cast<int>(glassArr.size()); ++panel) {
        Panel(panel)->SetActive(true);
    }
}

void BridgeGame::OnStart() {
    SetTipBg();
    source = object->Get<SoundSource>();
    const std::array<const char*, 3> moods{"happy_cheering", "happy_rallying", "idle_happy"};
    for (std::size_t i = 0; i < npcAnimators.size() && i < moods.size(); ++i) npcAnimators[i]->Blend(moods[i], 0);
    if (npcAnimators.size() > 2) {
        allTweens.Add(MyTool::DelayToDo([this] { npcAnimators[2]->Blend("happy_cheering", 0); },
                                        kThirdSpectatorCheersAfter, this));
    }
}

void BridgeGame::SetTipBg() {
    if (!tipBg) return;
    const Vec2 screen = Screen::Size();
    tipBg->SetLocalPosition({-11, TipHeight(screen.y / screen.x), 0});
}

Ref<MeshRenderer> BridgeGame::PanelRenderer(int panel) const {
    return Panel(panel)->Get<MeshRenderer>();
}

void BridgeGame::showResult() {
    // A call while the panes are being shown is ignored; showAllEnd clears the flag.
    if (std::exchange(isShowingResult, true)) return;
    // Collects the holding panes in row order. FuHuo indexes this list by curWayIndex, so it must
    // be complete before play begins.
    resKuais.clear();
    auto display = Tween::Sequence(allTweens);
    for (const int holding : resultList) {
        const auto renderer = PanelRenderer(holding);
        display.Append(Tween::Tint(renderer, kHighlightColor, showResultAniTime));
        display.Append(Tween::Tint(renderer, kRestColor, showResultAniTime));
        resKuais.push_back(Panel(holding));
    }
    display.OnComplete(this, [this] { showEnd(); });
}

void BridgeGame::showEnd() {
    for (std::size_t r = 0; r < resultList.size(); ++r) {
        const auto renderer = PanelRenderer(resultList[r]);
        auto blink = Tween::Sequence(allTweens)
                         .Append(Tween::Tint(renderer, kHighlightColor, showResultAniTime))
                         .Append(Tween::Tint(renderer, kRestColor, showResultAniTime))
                         .Loops(kJointBlinks);
        // The blinks all last equally long, so the last one can speak for all of them and
        // showAllEnd runs once.
        if (r + 1 == resultList.size()) blink.OnComplete(this, [this] { showAllEnd(); });
    }
}

void BridgeGame::showAllEnd() {
    for (const auto& panel : glassArr) panel->Get<MeshRenderer>()->color = kRestColor;
    // The clock, the blinking of the first row and the taps all wait for this move to end. It sits
    // in lastJumpTweens, which successProcess kills, but no tap can get that far before isCanPlay
    // is set below.
    MoveCamera(kStartView, kStartViewSeconds, [this] {
        if (Box::isWuDi()) {
            for (const auto& panel : resKuais) {
                if (const auto marker = panel->Find("cube")) marker->SetActive(true);
            }
        }
        if (const auto screens = Game05UIManage::Instance) {
            screens->ShowGameTip(false);
            screens->ShowGameUI(true);
        }
        isShowingResult = false;
        showNextStep(true);
        if (game05GameUI) {
            game05GameUI->showTime(true);
            game05GameUI->setTime(static_cast<float>(stageTime));
            game05GameUI->startCountTime();
        }
        isCanPlay = true;
    });
}

void BridgeGame::showNextStep(bool isShow) {
    // The panels are found from curRow, so a blink has to be stopped before curRow moves on, or
    // the wrong row would be tinted back. At curRow 8 the numbers would be 17 and 18, past the
    // sixteen panels.
    if (curRow > kMostRows - 1) return;
    std::array<Tween*, 2> blinks{&nextStep1, &nextStep2};
    for (int side = 0; side < 2; ++side) {
        const int panel = 2 * curRow + 1 + side;
        Tween& blink = *blinks[side];
        const auto renderer = PanelRenderer(panel);
        if (isShow) {
            // A row that already blinks is left alone; a second sequence would fight the first
            // over the colour.
            if (blink.IsAlive()) continue;
            blink = Tween::Sequence(allTweens)
                        .Append(Tween::Tint(renderer, kHighlightColor, kBlinkStep))
                        .Append(Tween::Tint(renderer, kRestColor, kBlinkStep))
                        .Loops(Tween::kForever);
        } else if (blink.IsAlive()) {
            blink.Pause();
            blink.Kill();
            blink = {};
            // Killing the blink leaves the pane at whatever tint it had reached, so it is faded
            // back to rest from there.
            lastJumpTweens.Add(Tween::Tint(renderer, kRestColor, kBlinkStep));
        }
    }
}

void BridgeGame::OnFrame() {
    if (QuickClearPressed()) return showGameWin();
    if (!Input::PointerPressed() || !isCanPlay || isTimeUp) return;
    const auto camera = Camera::Main();
    if (!camera) return;
    // Every hit along the ray is looked at, so an object in front of a pane does not swallow the
    // tap.
    for (const auto& hit : Physics3D::RaycastAll(camera->ScreenRay(Input::PointerPosition()), kRayLength)) {
        const std::string& name = hit.object->name;
        if (name == "endPos") {
            jumpEndPos();
        } else if (name.find("glass_") != std::string::npos) {
            checkResult(name);
        }
    }
}

void BridgeGame::checkResult(const std::string& goName) {
    // After the last landing curRow equals the number of rows, and taps on panes do nothing more.
    if (curRow < 0 || curRow >= std::min<int>(kMostRows, static_cast<int>(resultList.size()))) return;
    // A tap in the last part of a jump, once taps are taken again, cannot choose the row that the player is still
    // landing on: it would stop the jump half-way and leave the game waiting for a landing that never comes.
    if (isStartJump) return;
    const int holding = resultList[curRow];
    // The partner of an odd panel is the next one and that of an even panel the one before: 7 goes
    // with 8. A pane of another row matches neither name, so the player cannot skip a row.
    const int other = holding % 2 == 1 ? holding + 1 : holding - 1;
    if (goName == PanelName(holding)) {
        successProcess(holding);
    } else if (goName == PanelName(other)) {
        FailProcess(other, goName);
    }
}

void BridgeGame::successProcess(int glassIndex) {
    // Has to come first: the camera move, the fade of the blink and the jump below all join this
    // group and would be killed with it.
    lastJumpTweens.KillAll();
    ForwradOneStep();
    CamGrassMove(glassIndex);
    // curRow is still the row being jumped to, so this holds on the way to the last row and lets
    // the end be tapped.
    if (curRow + 1 == glassLine && endPos) endPos->SetActive(true);
    // curWayIndex moves on at the start of a good jump and curRow at its landing. They are equal
    // again whenever the player stands, and a bad jump moves neither.
    curWayIndex += 1;
    showNextStep(false);
    isCanPlay = false;
    isSuccess = true;
    if (isStartJump) return;
    isStartJump = true;
    JumpOnto(Panel(glassIndex), [this] { sucessJumpEnd(); });
    allTweens.Add(MyTool::DelayToDo([this] { isCanPlay = true; }, kTapsAgainAfter, this));
}

// Good and bad jumps differ only in what happens on landing, so the jump itself looks the same for
// either pane.
void BridgeGame::JumpOnto(Ref<Object> panel, Tween::Action landed) {
    lastJumpTweens.Add(
        Tween::Sequence(this)
            .Append(Tween::Jump(curPlayer, panel->Position() + kUp * kStandHeight, jumpPower, 1, kJumpSeconds))
            .OnComplete(this, std::move(landed)));
    if (game05Player) game05Player->playJumpAni(2);
}

void BridgeGame::sucessJumpEnd() {
    if (finishAni) {
        // The next landing can come 1 second after this one, while the effect shows for 1.7.
        // Without the kill, the old timer would hide the new effect early.
        finishAniTween.Kill();
        finishAni->SetActive(false); // from its first frame again
        finishAni->SetActive(true);
        finishAniTween = allTweens.Add(MyTool::DelayToDo([this] { finishAni->SetActive(false); }, kLandingShown, this));
    }
    isStartJump = false;
    // Must come before showNextStep, which lights the row that curRow names.
    curRow += 1;
    CommonZR::onPlayIphoneShakeByTime(kLandingShake);
    showNextStep(true);
}

void BridgeGame::FailProcess(int glassIndex, const std::string& glassName) {
    ForwradOneStep();
    CamGrassMove(glassIndex);
    // Remembered so that baoZaCallback does not shatter this pane a second time when the bridge
    // breaks after a win.
    hasBreakBoLis.push_back(glassName);
    curFailIndex = glassIndex;
    showNextStep(false);
    isCanPlay = false;
    isSuccess = false;
    if (isStartJump) return;
    isStartJump = true;
    JumpOnto(Panel(glassIndex), [this] { failJumpEnd(); });
}

void BridgeGame::failJumpEnd() {
    isStartJump = false;
    if (source && bridgeCrackingSound) {
        source->clip = bridgeCrackingSound;
        source->volume = 1;
        source->Play();
    }
    // Measured from the landing: the cracking sound starts at once, the pane bursts and the player
    // drops at 0.5 seconds, and at 0.7 the cracking gives way to the shatter sound. Taps stay off
    // throughout.
    allTweens.Add(MyTool::DelayToDo([this] { startFalling(); }, kFallAfter, this));
    allTweens.Add(MyTool::DelayToDo(
        [this] {
            if (source) source->Stop();
            MyAudios::Instance()->PlaySound(boLiSuiKaiSound);
        },
        kShatterSoundAfter, this));
}

void BridgeGame::startFalling() {
    const auto broken = Panel(curFailIndex);
    if (IsExplodable(broken)) ExplodeObject(broken);
    // While this is set, the clock neither starts the warning flash nor ends the game by running
    // out.
    isFalling = true;
    StopShineTween();
    // With the flashing stopped, the danger sign stays on at full strength for the fall.
    if (dangerousObj) {
        dangerousObj->object->SetActive(true);
        dangerousObj->color = kWhite;
    }
    // The player stops being kinematic, so physics takes over and drops them.
    if (const auto body = curPlayer->Get<Body3D>()) body->SetKinematic(false);
    ShowCameras(false, true, false);
}

void BridgeGame::showGameFail() {
    // Stopping the clock first keeps second unchanged for the check 1 second later. It holds whole
    // seconds: 3.0 left reports an ordinary loss, while 2.9 counts as 2 and loses for good, as
    // does a missing clock.
    if (timeCount) timeCount->stopCount();
    StartRoutine(DetimeFunc(
        [this] {
            if (timeCount && timeCount->second > kMostSecondsForFinalFailure) {
                onResultCB(false, 0);
            } else {
                LoseForGood();
            }
        },
        kLossCheckAfter));
}

void BridgeGame::FuHuo() {
    isCanPlay = true;
    if (timeCount) timeCount->startCount();
    ShowCameras(true, false, false);
    // The failed jump left curWayIndex on its own row, so this is the pane of that row which
    // holds. A fall at row 2 puts the player on resKuais[2], and both counters then go to 3 as if
    // the jump had been good.
    const auto panel = resKuais.at(curWayIndex);
    curPlayer->SetPosition(panel->Position() + kUp * kStandHeight);
    if (game05Player) game05Player->StandAgain();
    camera_GameingAndGameFail->object->SetPosition(CameraPositionOf(PanelNumber(panel->name)));
    camera_GameingAndGameFail->object->SetEuler(kCameraAngles);
    // Tested before the counters move on, as in successProcess: a player revived on the last row
    // can go straight to the end.
    if (curWayIndex + 1 == glassLine && endPos) endPos->SetActive(true);
    curRow += 1;
    curWayIndex += 1;
    IsGameOver = false;
    showNextStep(true);
    isFalling = false;
    StopShineTween();
    // Cleared so that the clock can start the warning again if time is still short.
    isShineDanger = false;
    if (dangerousObj) dangerousObj->object->SetActive(false);
    // Back under the player at a fixed local place, so that the camera is ready for another fall.
    const auto fallCamera = camera_playerDie->object;
    fallCamera->SetParent(curPlayer, Keep::Local);
    fallCamera->SetLocalPosition(kFallCameraPlace);
    fallCamera->SetLocalEuler(kFallCameraAngles);
}

void BridgeGame::jumpEndPos() {
    // Set before anything else: it keeps the clock from starting the flash again and gives the
    // later explosions their sound.
    isWin = true;
    StopShineTween();
    if (dangerousObj) dangerousObj->object->SetActive(false);
    if (timeObj) timeObj->SetActive(false);
    isCanPlay = false;
    isSuccess = false;
    showNextStep(false);
    CamLatKuaiMove();
    // The jump takes 1 second, the camera turns at 1.5 and showWin runs at 2.
    allTweens.Add(Tween::Sequence(this)
                      .Append(Tween::Jump(curPlayer, endPoint->Position(), jumpPower, 1, kJumpSeconds))
                      .AppendInterval(0.5f)
                      .AppendCallback([this] { turnCamera(); })
                      .AppendInterval(0.5f)
                      .AppendCallback([this] { showWin(); }));
    if (game05Player) game05Player->playJumpAni(2);
}

void BridgeGame::turnCamera() {
    if (timeCount) timeCount->stopCount();
    ShowCameras(false, false, true);
    if (light_gameing) light_gameing->SetEnabled(false);
    if (light_win) light_win->SetEnabled(true);
}

void BridgeGame::showWin() {
    if (bgmAudioSource) bgmAudioSource->Stop();
    if (qiMaWuAudioSource) qiMaWuAudioSource->Play();
    if (game05Player) game05Player->playDance();
    auto breaking = Tween::Sequence(allTweens);
    for (int row = 0; row < glassLine; ++row) {
        breaking.AppendCallback([this] { baoZaCallback(); });
        breaking.AppendInterval(kRowBreakEvery);
    }
    // With 4 rows the breaking takes 4 * 0.3 = 1.2 seconds. The 4.46 here and the 2.3 in
    // jumpEndPosAniEnd follow, so the win is reported about 8 seconds after showWin.
    breaking.AppendInterval(kDanceSeconds).AppendCallback([this] { jumpEndPosAniEnd(); });
}

void BridgeGame::baoZaCallback() {
    // curBaoZaIndex counts rows from 0, so 3 stands for the panels 7 and 8. It moves on even when
    // a pane is passed over because it is already broken.
    for (const int panel : {2 * curBaoZaIndex + 1, 2 * curBaoZaIndex + 2}) {
        if (panel > static_cast<int>(glassArr.size())) continue;
        const auto glass = Panel(panel);
        if (IsExplodable(glass) && std::ranges::find(hasBreakBoLis, glass->name) == hasBreakBoLis.end()) {
            ExplodeObject(glass);
        }
    }
    curBaoZaIndex += 1;
}

void BridgeGame::jumpEndPosAniEnd() {
    allTweens.Add(MyTool::DelayToDo([this] { showGameWin(); }, kDanceEndSeconds, this));
}

void BridgeGame::showGameWin() {
    // The quick clear comes here without passing turnCamera, so the clock has to be stopped here
    // as well.
    if (timeCount) timeCount->stopCount();
    onResultCB(true, CommonZR::onGetRandomNumber(currentRow.level_gold_min, currentRow.level_gold_max));
}

bool BridgeGame::IsExplodable(Ref<Object> obj) const {
    return Shatter::Accepts(obj);
}

void BridgeGame::ExplodeObject(Ref<Object> obj) {
    // Silent during a fall, where failJumpEnd plays the same sound on its own timer.
    if (isWin) MyAudios::Instance()->PlaySound(boLiSuiKaiSound, false, kWinShatterVolume);
    Shatter::Explode(obj, [this] { OnExplosion(0, 0); });
}

void BridgeGame::ForwradOneStep() {
    if (npcs.empty()) return;
    const float s = npcs.front()->LocalScale().x;
    if (s <= kSpectatorsShrinkTo) return;
    // Each jump, good or bad, takes an equal part of 0.3 off the spectators: 0.075 with 4 rows.
    // All of them take the scale worked out from the first one, and at 1.7 or less it stops.
    for (const auto& npc : npcs) npc->SetLocalScale(Vec3(s - kSpectatorsShrinkBy / static_cast<float>(glassLine)));
}

void BridgeGame::MoveCamera(Vec3 position, float seconds, Tween::Action then) {
    const auto camera = camera_GameingAndGameFail->object;
    lastJumpTweens.Add(Tween::Move(camera, position, seconds).Easing(Ease::Linear));
    auto turn = lastJumpTweens.Add(Tween::Rotate(camera, kCameraAngles, seconds).Easing(Ease::Linear));
    // The move and the turn last equally long, so the action on the turn also marks the end of the
    // move. It is lost if lastJumpTweens is killed first.
    if (then) turn.OnComplete(this, std::move(then));
}

void BridgeGame::CamGrassMove(int boLiIndex) {
    MoveCamera(CameraPositionOf(boLiIndex), kCameraSeconds);
}

void BridgeGame::CamLatKuaiMove() {
    MoveCamera(SizeFor(glassLine).endView, kCameraSeconds);
}

void BridgeGame::ShineDanger() {
    FlashOn();
}

void BridgeGame::FlashOn() {
    if (!dangerousObj) return;
    dangerousObj->object->SetActive(true);
    dangerousObj->color = kWhite;
    // Half a second bright and half a second dim, then FlashOn calls itself again. The pending
    // timer is in shingDangerTweens at every moment, so killing that group ends the flashing.
    shingDangerTweens.Add(MyTool::DelayToDo(
        [this] {
            dangerousObj->color.a = kFlashDimAlpha;
            shingDangerTweens.Add(MyTool::DelayToDo([this] { FlashOn(); }, kFlashSeconds, this));
        },
        kFlashSeconds, this));
}

void BridgeGame::StopShineTween() {
    shingDangerTweens.KillAll();
}

void BridgeGame::ShowCameras(bool play, bool fall, bool win) {
    if (camera_GameingAndGameFail) camera_GameingAndGameFail->SetEnabled(play);
    if (camera_playerDie) camera_playerDie->SetEnabled(fall);
    if (camera_GameWin) camera_GameWin->SetEnabled(win);
}

void TimeCount::setTime(float time) {
    // Sets and shows the time without starting the clock.
    timeSpend = time;
    ShowTime();
}

void TimeCount::OnFrame() {
    if (a != 1) return;
    timeSpend -= Time::Delta();
    if (timeSpend <= 0) {
        // The clock stops itself before it calls timeOut, so running out is reported once.
        a = 0;
        timeSpend = 0;
        timeOut();
    }
    ShowTime();
    if (second > kWarnFrom) return;
    // The flag makes the flash start once and not in every frame; FuHuo clears it for another try.
    if (bridgeGame && !bridgeGame->isShineDanger && !bridgeGame->isFalling && !bridgeGame->isWin) {
        bridgeGame->isShineDanger = true;
        bridgeGame->ShineDanger();
    }
    daoJiShiTimer += Time::Delta();
    // The first tick comes a second after the warning range is reached, and the count caps how
    // many are played.
    if (daoJiShiTimer >= 1 && daoJiShiTimeCount < kMostTicks) {
        daoJiShiTimer = 0;
        ++daoJiShiTimeCount;
        MyAudios::Instance()->PlayCommonDaoJiShi(0.25f);
    }
}

void TimeCount::ShowTime() {
    const int whole = static_cast<int>(timeSpend);
    // With hour and minute at 0, a time of 12.345 gives second 12 and shows "12:34", the last two
    // digits being hundredths. The bridge's loss check reads second, so it must be kept up to date
    // here.
    second = whole - hour * 3600 - minute * 60;
    millisecond = static_cast<int>((timeSpend - static_cast<float>(whole)) * 1000);
    if (const auto text = object->GetInChildren<Text>())
        text->SetText(fmt::format("{:02}:{:02}", second, millisecond / 10));
}

void TimeCount::timeOut() {
    // In this mode the clock stops at zero and nothing is lost.
    if (Box::isYouYuGameLongTime()) return;
    if (const auto text = object->GetInChildren<Text>()) text->SetText("00:00");
    if (!bridgeGame) return;
    // No row is crossed once the clock has run out, not even by a tap taken during the last landing.
    bridgeGame->isTimeUp = true;
    allTweens.Add(MyTool::DelayToDo(
        [this] {
            // A fall that is under way ends through the bridge's loss check instead.
            if (bridgeGame && !bridgeGame->isFalling) bridgeGame->LoseForGood();
        },
        0.5f, this));
}

REGISTER_DERIVED(BridgeGame, ZR::BaseBeHaviour, glassLine, stageTime, showResultTime, showResultAniTime, isCanPlay,
                 resultList, isShowingResult, curRow, curFailIndex, jumpPower, isStartJump, resKuais, curWayIndex,
                 hasBreakBoLis, isFalling, isWin, isShineDanger, isTimeUp, curBaoZaIndex, glassArr, light_gameing,
                 light_win, camera_GameingAndGameFail, camera_playerDie, camera_GameWin, npcs, npcAnimators, qiaoKuangs,
                 endPlane, endPos, endPoint, tipBg, timeObj, dangerousObj, curPlayer, finishAni, bridgeCrackingSound,
                 boLiSuiKaiSound, qiMaWuAudioSource, bgmAudioSource, game05GameUI, game05Player, timeCount, showResult,
                 showGameFail, FuHuo, jumpEndPos, showGameWin);
REGISTER_COMPONENT(TimeCount, hour, minute, second, millisecond, a, timeSpend, daoJiShiTimer, daoJiShiTimeCount,
                   bridgeGame, setTime, startCount, stopCount, timeOut);

} // namespace dawdle
