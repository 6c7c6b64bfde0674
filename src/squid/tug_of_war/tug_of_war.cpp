/*
 * Runs a round from the start button to the reported result. Setup finds the scene objects, hides
 * the play interface and rests the pullers; the difficulty row then sets the time, speeds and band
 * moves. Once the second button starts play, a frame handles a tap, the clock, the power drain,
 * the band and the rope, in that order. The rope reaching the deciding offset or the clock running
 * out leads to onGameResultCB, which lets one result through, plays its ending and then reports
 * it.
 */
#include "squid/tug_of_war/tug_of_war.h"

#include "engine/game_kit.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "shell/box.h"
#include "squid/common/camera_follow.h"
#include "squid/common/common_zr.h"
#include "squid/common/run.h"
#include "squid/common/squid_content.h"

namespace dawdle {
namespace {

constexpr float kPercent = 100;
// The drain is taken per frame, not per second: with a maximum of 100 and a level_speed of 1 a
// frame costs about 1.1, so a tap of 10 lasts nine frames.
constexpr float kFramesToDrain = 90; ///< a full bar, at a `level_speed` of 1
constexpr int kBandWidth = 50;
constexpr float kDecidingOffset = 4;
constexpr int kTapShake = 250; ///< milliseconds
constexpr float kTapVolume = 0.7f;
constexpr Color kInBandColor{0, 1, 0, 1}, kOutOfBandColor{1, 0, 0, 1};
constexpr Vec3 kWinCameraPosition{-78.4f, 9, -15.2f}, kWinCameraAngles{21.4f, -24.2f, 0.941f};
// The fall is seen from straight above the middle of the three who land, rather than above the player: the two
// team-mates dragged in after them land two units further along the rope, and would lie under the buttons at the top.
// The camera ends as high as it can while still below the rope, which would otherwise fill a side of the screen, and
// that is high enough for all three to be whole. It keeps a little to the side of the team-mate who lies wider.
constexpr Vec2 kLoseCameraPosition{-79.4f, 11.4f};
constexpr float kLoseCameraAside = -0.33f;
constexpr Vec3 kLoseCameraAngles{90, -90, 0};

bool InTeam(const BHPlayerController& puller, TeamStateEnum team) {
    return team == TeamStateEnum::ALL || puller.m_RoleEnum == team;
}

} // namespace

std::string BHManController::ClockText(float seconds) {
    // There is no minutes part: 65.5 seconds gives "65:50". The frame update clamps the time at 0
    // before calling.
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole, static_cast<int>((seconds - whole) * kPercent));
}

void BHManController::OnCreate() {
    FontLibraryController::onInitFontLibrary(FontLibraryController::BoxLanguage());
    SetUpInterface();
    _RopeModel = object->Find("RopeModel");
    _RopeModelObj = _RopeModel->Find("shengZi");
    m_InitRopeX = _RopeModel->LocalPosition().x;
    _SelfDragPoint = object->Find("selfdragpoint");
    _EnemyDragPoint = object->Find("enemydragpoint");
    SetUpPullers();
}

void BHManController::SetUpInterface() {
    const auto canvas = object->Find("GameCanvas");
    _UINode = canvas->Find("UI");
    _BtnStartGame = canvas->Find("Bt_StartGame");
    _BtnAddPower = canvas->Find("BtnAddPower");
    _WarningUIObj = _UINode->Find("WarningUI");
    _ClickItemPrefab = _UINode->Find("clickprefab");
    _UIRemainTime = _UINode->Find("time/remaintime")->Get<Text>();
    _Progressbar = _UINode->Find("UIProess/progressbar_1")->Get<Image>();
    _ProessBarNode = _Progressbar->object->Find("bar");
    _SafeArea = _UINode->Find("UIProess/SafeArea");

    for (const auto& hidden : {_UINode, _BtnAddPower, _WarningUIObj, _ClickItemPrefab}) hidden->SetActive(false);
    _BtnStartGame->SetActive(true);
    _BtnStartGame->Child(0)->Get<Text>()->SetText(
        OrrinFramework::LanguageManager::GetInstance().GetWord(_FontStartGameId));
    _BtnAddPower->Get<Button>()->onClick.Subscribe(this, [this] { OnClickAddPower(); });
    _UIRemainTime->SetText(ClockText(_TotalTime));
    _Progressbar->fillAmount = 0;
    // The width has to be known before the two calls below, which both place markers by it.
    m_ProessWidth = RectOf(*_Progressbar->object).size.x;
    SetSafeAreaLocalPostion();
    onSetProgressBarPositon(0);
}

void BHManController::SetUpPullers() {
    int id = 0;
    for (const auto& group : _RopeModel->Find("Hero")->Children()) {
        for (const auto& member : group->Children()) {
            if (const auto puller = member->Get<BHPlayerController>()) {
                puller->onInitRoleData(id, this);
                m_AllPlayerController.push_back(puller);
                if (puller->IsPlayer) m_PlayerSelfObj = member;
            }
            // Counted for members without a controller too, so an id is the member's place across
            // the groups, not an index into m_AllPlayerController.
            ++id;
        }
    }
    onPlayRoleAnimation(BHEOLESTATE::IDLE, TeamStateEnum::ALL);
    for (const auto& player : _AllPlayers) player->OnInitRoleData(this);
}

void BHManController::OnInitData(int difficult, PartyGame::Result t_winaction, PartyGame::Result t_loseaction) {
    auto& table = OrrinFramework::LoadConfigData::_Map_level3Manager;
    const auto row = TakeRow(table, difficult);
    // With no row the whole setup is skipped, the callbacks included.
    if (!row) return;
    _CurrentDifficultyIndex = table.ClampIndex(difficult);
    _CurrentMap_level3Data = *row;
    _TotalTime = static_cast<float>(row->level_time);
    m_CurrentProessValue = 0;
    m_CurrentRopeMoveSpeed *= row->level_distance;
    onInitAction(std::move(t_winaction), std::move(t_loseaction));
    if (const auto run = SquidGameController::Instance()) run->onSetComnonUIState(true, false);
}

void BHManController::Btn_StartGame() {
    _BtnStartGame->SetActive(false);
    _BtnAddPower->SetActive(true);
    if (const auto run = SquidGameController::Instance()) run->onSetComnonUIState(false, false);
    HidePartyProgress();
}

void BHManController::OnClickAddPower() {
    _BtnAddPower->SetActive(false);
    // A quick clear can decide the result before play, and play must not start after that.
    if (m_isGoinResult) return;
    _UINode->SetActive(true);
    _IsStartGame = true;
    onPlayRoleAnimation(BHEOLESTATE::MOVE, TeamStateEnum::ALL);
}

// The quick clear is checked ahead of the play test, so it works before the start as well. A tap
// is added before the drain and the rope step, so it counts in its own frame.
void BHManController::OnFrame() {
    if (QuickClearPressed()) onGameResultCB(true, true);
    if (!_IsStartGame) return;
    if (Input::PointerPressed()) onClickScreenCB(Input::PointerPosition());

    _SmallTotalTime += Time::Delta();
    const float remaining = _TotalTime - _SmallTotalTime;
    _UIRemainTime->SetText(ClockText(std::max(remaining, 0.f)));
    // Checked before the rope moves, so on the last frame the clock beats a rope about to reach
    // the deciding offset.
    if (remaining <= 0) return onGameResultCB(false, false);

    OnChangePower(-_MaxPower * _CurrentMap_level3Data.level_speed / kFramesToDrain, false);
    MoveBand();
    onUpdateRopeMove();
}

void BHManController::onClickScreenCB(Vec2 t_vec) {
    onCreateClickItem(t_vec);
    OnChangePower(_ClickPower, true);
    CommonZR::onPlayIphoneShakeByTime(kTapShake);
    if (tapSounds) MyAudios::Instance()->PlaySound(tapSounds.Next(), false, kTapVolume);
    onCreateAudioRes(ropeSounds.Next());
}

void BHManController::onCreateClickItem(Vec2 position) {
    const auto mark = Instantiate(_ClickItemPrefab, _UINode);
    mark->SetActive(true);
    mark->SetPositionXY(position);
    Tween::Sequence(this)
        .Append(Tween::Scale(mark, 1.5f, 1).Easing(Ease::OutQuint))
        .Join(Tween::Tint(mark->Get<Image>(), kWhite.WithAlpha(0), 1).Easing(Ease::OutQuint))
        .AppendCallback([mark] { Destroy(mark); });
}

void BHManController::OnChangePower(float power, bool isAnimation) {
    _CurPower = Clamp(_CurPower + power, 0.f, _MaxPower);
    onSetProgressbar(_CurPower / kPercent);
    if (isAnimation) return;
    // Order matters here: the marker and the colour both read the fill that this call writes.
    UpdateProgressbar();
    onSetProgressBarPositon(_Progressbar->fillAmount);
    SetProgressbarColor(CheckIsInSafeArea());
}

void BHManController::onSetProgressbar(float t_value) {
    if (t_value >= 0 && t_value <= 1) m_CurrentProessValue = t_value;
}

void BHManController::UpdateProgressbar() {
    _Progressbar->fillAmount = Clamp01(_CurPower / kPercent);
}

bool BHManController::CheckIsInSafeArea() const {
    // Compared as shares: multiplying the fill back up could round it off the band's very end.
    const float fill = _Progressbar->fillAmount;
    // Both ends belong to the band: with 51 and 100, a fill of 0.51 is inside and 0.5 is outside.
    // The test reads the drawn fill, not _CurPower.
    return fill >= _SafeAreaPower[0] / kPercent && fill <= _SafeAreaPower[1] / kPercent;
}

void BHManController::SetProgressbarColor(bool isInSafeArea) {
    _Progressbar->color = isInSafeArea ? kInBandColor : kOutOfBandColor;
}

void BHManController::onSetProgressBarPositon(float t) {
    // Runs from minus the width at 0 to zero at 1: with a width of 400, a share of 0.25 gives
    // -300.
    if (t >= 0 && t <= 1) _ProessBarNode->SetLocalX(m_ProessWidth * t - m_ProessWidth);
}

void BHManController::SetSafeAreaLocalPostion() {
    // The low end alone places the marker, with 50 at x zero: at a width of 400, a low end of 30
    // gives -80. A low end below 0 is treated as 0.
    _SafeArea->SetLocalPosition({m_ProessWidth * std::max(_SafeAreaPower[0] / kPercent - 0.5f, -0.5f), 0, 0});
}

void BHManController::MoveBand() {
    const Map_level3& row = _CurrentMap_level3Data;
    // A frequency below 1 keeps the band still. Otherwise it is the seconds between moves, and
    // level_range caps their number: 5 and 3 give moves at about 5, 10 and 15 seconds of play,
    // then none.
    if (row.level_frequency < 1) return;
    _SafeAreaUpdateTime += Time::Delta();
    if (_SafeAreaUpdateTime < row.level_frequency) return;
    _SafeAreaUpdateTime = 0;
    if (_SafeAreaUpdateCount >= row.level_range) return;
    ++_SafeAreaUpdateCount;
    const int low = RandomInt(1, kBandWidth + 1);
    _SafeAreaPower = {low, low + kBandWidth};
    SetSafeAreaLocalPostion();
}

float BHManController::RopeOffset() const {
    return _RopeModel->LocalPosition().x - m_InitRopeX;
}

void BHManController::onUpdateRopeMove() {
    const bool inside = CheckIsInSafeArea();
    // Inside the band the rope goes right, outside it goes left at the same speed, so lost ground
    // takes as long to win back.
    _RopeModel->Translate((inside ? kRight : kLeft) * m_CurrentRopeMoveSpeed * Time::Delta(), Space::World);
    if (std::abs(RopeOffset()) >= kDecidingOffset) return onGameResultCB(RopeOffset() > 0, true);
    _WarningUIObj->SetActive(!inside);
}

void BHManController::onPlayRoleAnimation(BHEOLESTATE t_state, TeamStateEnum t_roleenum, const Action& t_aciton) {
    for (const auto& puller : m_AllPlayerController) {
        // The action goes to each matching puller, so a resting team would call it once per
        // animated figure rather than once for the team.
        if (InTeam(*puller, t_roleenum)) puller->onPlayAniamtionByEnum(t_state, t_aciton);
    }
}

void BHManController::onPlayLineAnimaiton(TeamStateEnum t_roleenum, float t_endvecX, float t_time,
                                          bool IshaveMainRole) {
    for (const auto& puller : m_AllPlayerController) {
        // The player can be left out because the losing ending drops that figure on its own,
        // before the team is dragged.
        if (!InTeam(*puller, t_roleenum) || (puller->IsPlayer && !IshaveMainRole)) continue;
        puller->onPlayDragAniamtion(t_endvecX, t_time);
    }
}

void BHManController::onAddBloodstainPrefab(Vec3 t_vec) {
    const auto stain = SquidContent::PlaceStain(object, t_vec);
    if (!stain) return;
    stain->Child(0)->SetLocalScale(Vec3(2));
    stain->Child(0)->SetLocalY(0.08f);
}

void BHManController::OnSetGameResult(bool isWin) {
    // Logs just when play was running. m_isGoinResult stays untouched, so no ending plays and no
    // result is reported from here.
    if (std::exchange(_IsStartGame, false)) Log::Info("{}", isWin ? "游戏胜利" : "游戏失败");
}

void BHManController::onGameResultCB(bool iswin, bool ishaveanimation) {
    // The first result wins; later calls, such as a quick clear during the ending, do nothing.
    if (std::exchange(m_isGoinResult, true)) return;
    _IsStartGame = false;
    // The bar would cover the place where the losers land.
    if (ishaveanimation) _UINode->SetActive(false);
    const auto report = [this, iswin] {
        const Map_level3& row = _CurrentMap_level3Data;
        // Runs after the ending, so the gold for a win is drawn then; a loss reports 0.
        onResultCB(iswin, iswin ? CommonZR::onGetRandomNumber(row.level_gold_min, row.level_gold_max) : 0);
    };
    onGameResultAniamtion(iswin, report, ishaveanimation);
}

void BHManController::onGameResultAniamtion(bool iswin, Action t_tweencallback, bool ishaveanimation) {
    if (iswin) {
        // A win plays its full ending whatever ishaveanimation says.
        onPlayGameWinAnimation(std::move(t_tweencallback));
    } else {
        onPlayGameLoseAnimation(std::move(t_tweencallback), ishaveanimation);
    }
}

/// A sequence whose first second brings the camera to a place.
Tween BHManController::SwingCamera(Vec3 position, Vec3 angles) {
    const auto camera = Camera::Main()->object;
    return Tween::Sequence(this)
        .Append(Tween::Move(camera, position, 1).Easing(Ease::Linear))
        .Join(Tween::LocalRotate(camera, angles, 1).Easing(Ease::Linear));
}

void BHManController::onPlayGameWinAnimation(Action t_tweencallback) {
    const auto dragOpponents = [this] {
        onPlayLineAnimaiton(TeamStateEnum::ENEMY, _EnemyDragPoint->Position().x, 0.5f, true);
        onPlayAudio("rope_scream");
    };
    // Times from the start: the camera is in place at 1 s; at 1.2 s the opponents are dragged for
    // 0.5 s while the rope slides to z 30 until 2 s. The result waits for the closing interval.
    SwingCamera(kWinCameraPosition, kWinCameraAngles)
        .InsertCallback(1.2f, dragOpponents)
        .Insert(1.2f, Tween::LocalMoveZ(_RopeModelObj, 30, 0.8f).Easing(Ease::OutQuart))
        .AppendInterval(2)
        .OnComplete(this, std::move(t_tweencallback));
}

void BHManController::onPlayGameLoseAnimation(Action t_tweencallback, bool ishaveaniamtion) {
    if (!ishaveaniamtion) {
        // A loss on time skips the fall, so the result just follows after one second.
        StartRoutine(DetimeFunc(std::move(t_tweencallback), 1));
        return;
    }
    const auto dropPlayer = [this] {
        const auto follow = Camera::Main()->object->Get<ZR::CameraFollow>();
        if (follow) follow->onStartCameraFollow(m_PlayerSelfObj);
        m_PlayerSelfObj->Get<BHPlayerController>()->onPlayMainRoleDropAniamtion();
        onPlayAudio("rope_scream");
    };
    const auto dragTeam = [this] {
        onPlayLineAnimaiton(TeamStateEnum::SELF, _SelfDragPoint->Position().x, 0.3f, false);
    };
    // The player falls at 1 s, the team is dragged from 1.5 s to 1.8 s and falls as the drag ends,
    // and the result comes at 5.5 s. The camera's z is taken from the player now, before the fall.
    SwingCamera({kLoseCameraPosition, m_PlayerSelfObj->Position().z + kLoseCameraAside}, kLoseCameraAngles)
        .AppendCallback(dropPlayer)
        .AppendInterval(0.5f)
        .AppendCallback(dragTeam)
        .AppendInterval(4)
        .OnComplete(this, std::move(t_tweencallback));
}

REGISTER_DERIVED(BHManController, ZR::BaseBeHaviour, _AllPlayers, tapSounds, ropeSounds, _CurPower, _MaxPower,
                 _ClickPower, _CurrentDifficultyIndex, _FontStartGameId, _TotalTime, _SmallTotalTime,
                 _SafeAreaUpdateCount, _SafeAreaPower, m_CurrentRopeMoveSpeed, IsStartGame, RopeOffset,
                 CheckIsInSafeArea, Btn_StartGame, OnClickAddPower, onSetProgressbar, UpdateProgressbar,
                 OnSetGameResult);

} // namespace dawdle
