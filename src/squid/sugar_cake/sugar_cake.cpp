/*
 * Runs a round of carving from setting up the scene to reporting its result. OnCreate gathers the
 * nodes and deals out figures and cakes; the start button then leads through a camera flight, the
 * choice of a tin and its opening to the carving itself. OnFrame drives the play: it advances the
 * clocks, breaks the pieces the needle has passed and turns touches into strokes. Flags mark the
 * stage reached, and m_IsStartGame gates clocks, touches and results alike. Wins and losses both
 * go through onLevelResultCB, which stops play, stages the ending and then reports; FuHuo takes up
 * the carving again after a loss.
 */
#include "squid/sugar_cake/sugar_cake.h"

#include "engine/device/device.h"
#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "publisher/analytics.h"
#include "shell/box.h"
#include "squid/common/common_zr.h"
#include "squid/common/run.h"
#include "squid/common/squid_content.h"

namespace dawdle {
namespace {

constexpr int kContestants = 7;
constexpr float kContestantScale = 0.08f;
constexpr float kNeedleSpeed = 0.15f; ///< world units a second along the outline
constexpr float kFocusFov = 14, kResultFov = 66;
constexpr float kFocusHeight = 18;
constexpr float kTooLateToRevive = 2; ///< seconds left on the clock
constexpr float kRedBelow = 20;       ///< seconds left, when the clock turns red
constexpr float kTicksFrom = 6;       ///< seconds left, when the countdown starts to tick
constexpr int kLastTick = 4;
constexpr float kTickVolume = 0.25f;
constexpr float kWebInputDelay = 0.3f;
constexpr float kResultDelay = 0.5f;
constexpr int kStrokeShake = 150, kWarningShake = 50, kCrackShake = 200, kScratchShake = 200, kLossShake = 1000;
constexpr Vec3 kNeedleBeside{0.44f, 0.12f, 0.5f};
constexpr Vec3 kGripOffset{0, 1.6f, 0.3f}; ///< in the figure's own units, over its head
constexpr float kHeldShapeSize = 1.3f;     ///< of the carved shape on show, against the cake's
constexpr Vec3 kNeedleLying{0, 0, 104.3f}, kNeedleUpright{0, -91.342f, 0};

/// The figure for each of the seven places: the player's own figure first, the others in turn.
int FigureOfPlace(int place) {
    // Place 1 shows the player's figure and place 3 shows figure 1, while 2 and 4 to 7 keep their
    // own numbers. Figure 3 is therefore seen only if it is the player's.
    return place == 1 ? SquidContent::kPlayerFigure : place == 3 ? 1 : place;
}

} // namespace

std::string Level_02_Controller::RemainingText(float remaining) {
    // The cast drops the fraction: 40.9 seconds reads "00:40", and the whole last second reads
    // "00:00".
    return fmt::format("00:{:02}", static_cast<int>(remaining));
}

void Level_02_Controller::onRandomList(std::vector<Ref<Object>>& list) {
    const int count = static_cast<int>(list.size());
    if (count < 2) return;
    for (int i = 0; i < count; ++i) {
        const int j = RandomInt(0, count - 1);
        if (j != i) std::swap(list[i], list[j]);
    }
}

void Level_02_Controller::OnCreate() {
    OrrinFramework::LoadConfigData::_Map_level2Manager.Loaded();
    onInitNodeData();
    if (const auto screen = squicGame_fuHuoUI::Instance()) screen->level_02_Controller = this;
}

// Many of the nodes found here are used at once without a null check, so the scene must hold them
// under exactly these names.
void Level_02_Controller::onInitNodeData() {
    m_ModelCamera = object->Find("Main Camera");
    camera = m_ModelCamera->Get<Camera>();
    m_ModelCamera->SetPosition({-0.08f, 7.29f, -8.8f});
    m_ModelCamera->SetEuler({17.16f, 0, 0});

    const auto canvas = object->Find("GameCanvas");
    m_Bt_StartGame = canvas->Find("Bt_StartGame");
    m_Bt_StartGame->Get<Button>()->onClick.Subscribe(this, [this] { onClickStartGameCB(); });
    m_Bt_StartGame->SetActive(true);
    m_WarningUIObj = canvas->Find("Image");
    m_WarningUIObj->SetActive(false);

    if (const auto host = object->Find("Dornik")) {
        if ((m_NpcController = host->Get<Level_02_RoleController>())) m_NpcController->PlayEnemyStandIdle();
    }
    PlaceContestants();
    // Either branch settles the template list before PlaceCakes deals from it by position. An
    // index past the end of the list falls through to the shuffle.
    if (m_TestIndex > 0 && m_TestIndex < std::ssize(m_allSugarCakePrefabList)) {
        for (auto& entry : m_allSugarCakePrefabList) entry = m_allSugarCakePrefabList[m_TestIndex];
    } else {
        onRandomList(m_allSugarCakePrefabList);
    }
    PlaceCakes();

    m_ChooseTipObj = canvas->Find("chosetext");
    m_NeedleObj = object->Find("Table/Needleobj");
    m_NeedleCtrl = m_NeedleObj->Get<SplineFollower>();
    m_NeedlePoint = m_NeedleObj->Find("Needle/Needle_0/Point");
    m_UIRemainTime = canvas->Find("remaintime")->Get<Text>();
    m_UIRemainTime->SetText(fmt::format("{}:00", m_TotalTime));
    m_CountDownController = canvas->Find("daojishi")->Get<ZR::CountDownController>();
    m_TipOperationNode = canvas->Find("TipOperation");
    m_BloodDripping = object->Find("BloodDripping")->Get<Particles>();
    // Each of these waits for its stage: the choosing tip for the end of the camera flight, the
    // needle and the operation tip for the opened tin, the clock and the ring for a stroke, the
    // particles for a loss.
    for (const auto& hidden : {m_ChooseTipObj, m_NeedleObj, m_UIRemainTime->object, m_CountDownController->object,
                               m_TipOperationNode, m_BloodDripping->object}) {
        hidden->SetActive(false);
    }
    m_LightObj = object->Find("Directional Light");
    m_OtherModel = object->Find("othermodel");
}

// A missing slot or figure is skipped, so both lists hold only figures that were placed and agree
// by position. The figures stay hidden until the start button is clicked.
void Level_02_Controller::PlaceContestants() {
    const auto hero = object->Find("hero");
    for (int place = 1; place <= kContestants; ++place) {
        const auto slot = hero->Find(fmt::format("p_{}", place));
        const auto figure = slot ? SquidContent::PlaceFigure(FigureOfPlace(place), slot, kContestantScale) : nullptr;
        if (!figure) continue;
        const auto role = figure->Add<Level_02_RoleController>();
        role->m_animator = figure->Get<Animator>();
        m_allPlayerObjList.push_back(figure);
        m_PlayerNpcControllerList.push_back(role);
        if (place == 1) {
            m_MainRoleController = role;
            HoldUpTheShape(role);
        }
        figure->SetActive(false);
    }
}

void Level_02_Controller::HoldUpTheShape(const Ref<Level_02_RoleController>& winner) {
    // The player's figure gets a place over its head for the shape it carved, to show it off as it dances.
    const auto chest = winner->object->FindDeep("spine");
    // Without a "spine" node m_TargPointeObj stays null, and onPlayTargePoint then shows no shape.
    if (!chest) return;
    const auto grip = Object::Create("TargPoint", chest);
    grip->SetLocalPosition(kGripOffset);
    // Dividing by the chest's world scale cancels it out. Under a scale of 0.08 the local scale
    // becomes 1.3 / 0.08 = 16.25, which is 1.3 in the world. Only x is read, so the scale is
    // expected to be uniform.
    grip->SetLocalScale(Vec3(kHeldShapeSize / chest->WorldScale().x));
    winner->m_TargPointeObj = grip;
}

// One index later stands for a place, its cake, its outline and its tin. The places must therefore
// come in the same order as the tins, and each cake needs its "Spline_" child with a path on it to
// keep the lists in step.
void Level_02_Controller::PlaceCakes() {
    for (int k = 0; const auto& place : object->Find("Table/sugar")->Children()) {
        m_allSugarCakePointObjList.push_back(place);
        if (k < std::ssize(m_allSugarCakePrefabList)) {
            const auto& original = m_allSugarCakePrefabList[k];
            const auto cake = Instantiate(original, place);
            // The copy takes the template's exact name, because that name finds both the outline
            // below and the "Engrave_" shape that the winner holds up.
            cake->name = original->name;
            m_allSugarCakeObjList.push_back(cake);
            // Under its shut tin a cake is never seen, so it is not drawn until the tin opens.
            cake->SetActive(false);
            if (const auto outline = cake->Find("Spline_" + cake->name)) {
                if (const auto path = outline->Get<SplinePath>()) {
                    path->Rebuild();
                    m_SugarCakePathList.push_back(path);
                }
            }
        }
        // Counts places, not cakes: places beyond the last template get no cake but are still
        // listed in m_allSugarCakePointObjList.
        ++k;
    }
}

void Level_02_Controller::OnStart() {
    if (Device::Is(DevicePlatform::Web)) {
        // Only touch handling waits for this flag; the rest of OnFrame does not look at it.
        MyTool::DelayToDo([this] { canCheckUpdate = true; }, kWebInputDelay, allTweens);
    } else {
        canCheckUpdate = true;
    }
}

void Level_02_Controller::onInitData(int t_difficult, Result t_winAction, Result t_loseAciton) {
    // Handed over first, since a missing row ends the method early and leaves the times at their
    // defaults.
    onInitAction(std::move(t_winAction), std::move(t_loseAciton));
    auto& table = OrrinFramework::LoadConfigData::_Map_level2Manager;
    const auto row = TakeRow(table, t_difficult);
    if (!row) return;
    t_CurrentDifficultyIndex = table.ClampIndex(t_difficult);
    m_CurrentMap_level2Data = *row;
    // The extra second offsets the fraction that RemainingText drops. A level_time of 40 gives 41,
    // so the running clock opens at "00:40" and not at "00:39".
    m_TotalTime = static_cast<float>(row->level_time + 1);
    m_WarningTime = static_cast<float>(row->level_warn);
    // With a level_warn of 4 and an m_LoseTime of 1, a stroke brings up the warning at 4 seconds
    // and cracks the cake at 5.
    m_TotalEngraveTime = m_LoseTime + static_cast<float>(row->level_warn);
    if (const auto run = SquidGameController::Instance()) run->onSetComnonUIState(true, false);
}

void Level_02_Controller::onClickStartGameCB() {
    const PartyGameInfo& game = *PartyGameInfo::ByName("tangBing");
    NqGameAnalytics::GameStart(game.StoredDifficulty() + 1, game.title);
    MyAudios::Instance()->PlayGameBtnCommonSound_SquicGame();
    HidePartyProgress();
    if (const auto run = SquidGameController::Instance()) run->onSetComnonUIState(false, false);
    m_Bt_StartGame->SetActive(false);
    for (const auto& figure : m_allPlayerObjList) figure->SetActive(true);
    for (const auto& role : m_PlayerNpcControllerList) role->onPlayStandIdle();
    onStartCameraAnimation();
}

void Level_02_Controller::onStartCameraAnimation() {
    m_ModelCamera->SetPosition({0, 8.5f, -45.1f});
    m_ModelCamera->SetRotation({});
    // The flight takes 0.2 + 0.8 + 0.5 = 1.5 seconds, the turn being joined to the last move. No
    // touch is handled before it ends, because OnFrame returns early until m_IsStartGame is set.
    Tween::Sequence(allTweens)
        .Append(Tween::LocalMoveX(m_ModelCamera, -2.6f, 0.2f).Easing(Ease::Linear))
        .Append(Tween::LocalMoveZ(m_ModelCamera, -14, 0.8f).Easing(Ease::Linear))
        .Append(Tween::LocalMove(m_ModelCamera, {-0.04f, 14.8f, 0}, 0.5f).Easing(Ease::Linear))
        .Join(Tween::Rotate(m_ModelCamera, {90, 0, 0}, 0.5f).Easing(Ease::Linear))
        .OnComplete(allTweens, [this] {
            m_ChooseTipObj->SetActive(true);
            IsSelectSugarCake = true;
            m_IsStartGame = true;
        });
}

void Level_02_Controller::onRayHitSelectCake(Vec2 point) {
    const auto hit = Physics3D::Raycast(camera->ScreenRay(point));
    if (!hit || hit->object->tag != "Cover") return;
    MyAudios::Instance()->PlayGameBtnCommonSound_SquicGame();
    // Cleared before the lid moves, so a second tap cannot open another tin. IsEngraveCake is
    // still false as well, and onPress drops taps that fall between the two stages.
    IsSelectSugarCake = false;
    m_ChooseTipObj->SetActive(false);
    const auto cover = hit->object->Parent();
    // The tagged object's parent is the tin, and its rank among its siblings is the index of the
    // cake beneath it.
    const int index = cover->SiblingIndex();
    if (index < std::ssize(m_allSugarCakeObjList)) m_allSugarCakeObjList[index]->SetActive(true);
    onPlayCameraFocusingAniamtion(hit->object->Position());
    onPlayCakeCoverOpenAniamtion(cover, [this, index] { onSetEngraveCakePath(index); });
}

void Level_02_Controller::onPlayCameraFocusingAniamtion(Vec3 target) {
    allTweens.Add(Tween::Move(m_ModelCamera, {target.x, kFocusHeight, target.z}, 0.5f).Easing(Ease::Linear));
    allTweens.Add(Tween::Field(camera, camera->fieldOfView, kFocusFov, 0.5f).Easing(Ease::Linear));
}

// The half-second wait matches the camera's move, so the lid lifts when the camera is overhead.
// onOpen runs after 0.5 + 0.2 + 0.5 = 1.2 seconds.
void Level_02_Controller::onPlayCakeCoverOpenAniamtion(Ref<Object> cover, Action onOpen) {
    const Vec3 at = cover->Position();
    Tween::Sequence(allTweens)
        .AppendInterval(0.5f)
        .Append(Tween::MoveY(cover, at.y + 4, 0.2f).Easing(Ease::Linear))
        .Append(Tween::LocalMoveX(cover, at.x - 5, 0.5f).Easing(Ease::Linear))
        .Join(Tween::LocalMoveZ(cover, at.z - 5, 0.5f).Easing(Ease::Linear))
        .OnComplete(allTweens, std::move(onOpen));
}

void Level_02_Controller::onSetEngraveCakePath(int index) {
    if (index < std::ssize(m_SugarCakePathList) && m_NeedleCtrl) {
        for (int k = 0; k < std::ssize(m_SugarCakePathList); ++k) {
            m_SugarCakePathList[k]->object->SetActive(k == index);
        }
        // Must be set before ShowOtherTins is called below, which compares it with each shade to
        // leave the chosen one alone.
        m_CurrentSelectIndex = index;
        m_NeedleObj->SetLocalPosition(m_allSugarCakePointObjList[index]->LocalPosition() + kNeedleBeside);
        m_NeedleObj->SetLocalEuler(kNeedleLying);
        m_NeedleObj->SetActive(true);
        m_NeedleCtrl->path = m_SugarCakePathList[index];
        m_NeedleCtrl->followSpeed = kNeedleSpeed;
        m_NeedleCtrl->Rebuild();
        if (index < std::ssize(m_allSugarCakeObjList)) {
            m_CurrentSugarCakeMainController = m_allSugarCakeObjList[index]->Get<SugarCakeMainController>();
        }
    }
    ShowOtherTins(false);
    m_TipOperationNode->SetActive(true);
    IsEngraveCake = true;
    // The camera came to rest about 0.7 seconds before the lid did, so this records the settled
    // close view, to which FuHuo returns.
    cam_toBing_worldPos = m_ModelCamera->Position();
    cam_toBing_worldAngle = m_ModelCamera->Euler();
}

void Level_02_Controller::ShowOtherTins(bool shown) {
    // The chosen tin's lid goes too, which lies beside the plate once lifted off.
    if (const auto lids = object->Find("Table/All_Dalgona_Cover")) {
        for (const auto& lid : lids->Children()) lid->SetActive(shown);
    }
    if (const auto shades = object->Find("Table/shades")) {
        for (int k = 0; k < shades->ChildCount(); ++k) {
            if (k != m_CurrentSelectIndex) shades->Child(k)->SetActive(shown);
        }
    }
}

void Level_02_Controller::onPlayFirstOpenCakeAnaimation() {
    m_TipOperationNode->SetActive(false);
    // The round's clock starts with the first press, not with the opening of the tin, and it runs
    // on during the intro.
    IsStartTime = true;
    introPlaying = true;
    // Without a path the needle comes back down where it already lies.
    const Vec3 start = m_NeedleCtrl && m_NeedleCtrl->path ? m_NeedleCtrl->path->PositionAt(0) : m_NeedleObj->Position();
    Tween::Sequence(allTweens)
        .Append(Tween::LocalMoveY(m_NeedleObj, m_NeedleObj->LocalPosition().y + 0.2f, 0.5f).Easing(Ease::Linear))
        .Append(Tween::Move(m_NeedleObj, start, 0.1f))
        .Join(Tween::LocalRotate(m_NeedleObj, kNeedleUpright, 0.1f).Easing(Ease::Linear))
        .OnComplete(allTweens, [this] {
            introPlaying = false;
            // The order matters here. introPlaying must already be false for the follower to be
            // switched, and m_IsFirstOpen must still be true, or the early return for an unchanged
            // state would skip the switch. A finger lifted during the intro leaves the needle
            // standing.
            onSetEngraveCakeState(m_CurrentEngraveCakeState);
            m_IsFirstOpen = false;
            // A result during the intro has stopped the game for good.
            if (IsEngraveCake) m_IsStartGame = true;
        });
}

void Level_02_Controller::onSetEngraveCakeState(bool isEngrave) {
    if (isEngrave == m_CurrentEngraveCakeState && !m_IsFirstOpen) return;
    // The needle waits for the end of its intro, whatever the finger does meanwhile.
    if (m_NeedleCtrl && !introPlaying) m_NeedleCtrl->follow = isEngrave;
    m_CurrentEngraveCakeState = isEngrave;
}

void Level_02_Controller::OnFrame() {
    if (QuickClearPressed()) onLevelResultCB(true);
    if (!m_IsStartGame) return;
    if (IsEngraveCake && IsStartTime) onUpdateTime();
    // onUpdateTime may just have ended the round, and a lost round must not go on to break pieces
    // or take touches in the same frame.
    if (!m_IsStartGame) return;

    if (m_CurrentEngraveCakeState && m_CurrentSugarCakeMainController && m_NeedleCtrl) {
        m_CurrentSugerProessValue = m_NeedleCtrl->Percent();
        // At most one piece breaks in a frame. If a long frame carries the needle past several
        // fractions, the next frames of the stroke catch up one by one.
        if (m_CurrentSugarCakeMainController->onFragmentFunc(m_CurrentSugerProessValue, true)) onPlayEngravedAudio();
        if (m_CurrentSugerProessValue >= 1) return onLevelResultCB(true);
    }

    if (!canCheckUpdate || Input::TouchCount() == 0) return;
    const Touch touch = Input::TouchAt(0);
    if (touch.phase == TouchPhase::Began) {
        onPress(touch.position);
    } else if (touch.Lifted()) {
        if (IsEngraveCake) onRelease();
    } else if (IsEngraveCake && m_CurrentEngraveCakeState) {
        onPlayEngraveingAudio();
    }
}

void Level_02_Controller::onPress(Vec2 point) {
    if (IsSelectSugarCake) return onRayHitSelectCake(point);
    if (!IsEngraveCake) return;
    if (!m_IsFirstOpen) return onSetEngraveCakeState(true);
    // Set directly, because onSetEngraveCakeState(true) would start the follower before the needle
    // has reached the outline.
    m_CurrentEngraveCakeState = true;
    // A second press before the needle has reached the outline only marks the stroke again.
    if (!introPlaying) onPlayFirstOpenCakeAnaimation();
}

void Level_02_Controller::onRelease() {
    // This has to come first, since the next call clears the flag it tests. It also zeroes the
    // allowance, so each new stroke gets its full time.
    if (m_CurrentEngraveCakeState) onLetGoScreen();
    onSetEngraveCakeState(false);
    if (keYingAudioSource && keYingAudioSource->IsPlaying()) keYingAudioSource->Stop();
}

void Level_02_Controller::onLetGoScreen() {
    m_WarningUIObj->SetActive(false);
    m_smallEngraveTime = 0;
    m_CountDownController->object->SetActive(false);
}

void Level_02_Controller::onPlayEngraveingAudio() {
    // The clip is fetched on the first held frame and then kept; if it could not be had, the next
    // held frame asks again.
    if (!m_CurrentEngraveingAudio.get()) m_CurrentEngraveingAudio = SquidContent::Sound("candy_scratch");
    if (m_CurrentEngraveingAudio.get()) keYingAudioSource = onPlaySigleSound(m_CurrentEngraveingAudio);
    CommonZR::onPlayIphoneShakeByTime(kScratchShake);
}

void Level_02_Controller::onPlayEngravedAudio() {
    // Five sources give 3 here, and so bounds of 0 and 2 for the draw. An empty list has to return
    // first, as its bounds would be 0 and -1.
    const int last = std::min<int>(3, static_cast<int>(keFinishAudioSources.size()));
    if (last == 0) return;
    if (const auto source = keFinishAudioSources[MyTool::GetRandomIntNum(0, last - 1)]) source->Play();
}

void Level_02_Controller::onUpdateTime() {
    if (IsTest) return;
    m_SmallTotalTime += Time::Delta();
    const float remaining = m_TotalTime - m_SmallTotalTime;
    if (remaining <= kTicksFrom) {
        daoJiShiTimer += Time::Delta();
        // daoJiShiTimer starts at 1, so the first tick sounds as soon as six seconds or less are
        // left, and the others follow about a second apart. The count starts at 0 and still ticks
        // at 4, which makes five ticks, near 6, 5, 4, 3 and 2 seconds.
        if (daoJiShiTimer >= 1 && daoJiShiCount <= kLastTick) {
            daoJiShiTimer = 0;
            ++daoJiShiCount;
            MyAudios::Instance()->PlayCommonDaoJiShi(kTickVolume);
        }
    }
    // Tested before the text is written, so the clock does not show a negative time.
    if (remaining <= 0) {
        Log::Info("no sumTime remain");
        return onLevelResultCB(false);
    }
    m_UIRemainTime->object->SetActive(true);
    m_UIRemainTime->SetText(RemainingText(remaining));
    if (remaining < kRedBelow) m_UIRemainTime->color = {1, 0, 0, 1};

    // The clock above runs whether or not a finger is down; the allowance below is used up only
    // during a stroke.
    if (!m_CurrentEngraveCakeState) return;
    CommonZR::onPlayIphoneShakeByTime(kStrokeShake);
    m_smallEngraveTime += Time::Delta();
    // The cap keeps the ring at exactly full when a frame overshoots: 5.02 seconds of 5 still
    // gives 1.
    onUpdateCountDownData(std::min(m_smallEngraveTime / m_TotalEngraveTime, 1.f));
    if (m_smallEngraveTime >= m_TotalEngraveTime) {
        CommonZR::onPlayIphoneShakeByTime(kCrackShake);
        if (m_CurrentSugarCakeMainController) {
            Log::Info("刻画失败_1");
            onLevelResultCB(false);
            m_CurrentSugarCakeMainController->onFragmentFunc(m_CurrentSugerProessValue, false, [] {});
        } else {
            Log::Info("刻画失败_2");
            onLevelResultCB(false);
        }
    } else if (m_smallEngraveTime >= m_WarningTime) {
        m_WarningUIObj->SetActive(true);
        CommonZR::onPlayIphoneShakeByTime(kWarningShake);
    } else {
        CommonZR::onPlayIphoneShakeByTime(kStrokeShake);
    }
}

void Level_02_Controller::onUpdateCountDownData(float t_value) {
    // The ring is held back during the intro, while the needle point it is placed on is still
    // travelling to the outline.
    if (!m_CountDownController || m_IsFirstOpen) return;
    m_CountDownController->object->SetActive(true);
    m_CountDownController->onSetPlayerProessValue(t_value);
    if (m_NeedlePoint) m_CountDownController->object->SetPositionXY(camera->WorldToScreen(m_NeedlePoint->Position()));
}

void Level_02_Controller::onLevelResultCB(bool iswin) {
    // A round gives one result: a second call finds the flag cleared and does nothing. FuHuo sets
    // the flag again, so a revived round can end anew.
    if (!m_IsStartGame) return;
    m_CountDownController->object->SetActive(false);
    // Nor does the warning stay over the result, for the finger that held too long is not seen again.
    m_WarningUIObj->SetActive(false);
    m_IsStartGame = false;
    IsEngraveCake = false;
    onSetEngraveCakeState(false);
    ShowOtherTins(true);
    if (keYingAudioSource && keYingAudioSource->IsPlaying()) keYingAudioSource->Stop();
    const auto end = [this, iswin] {
        // The clock stands still while the ending plays, so this measures the time left when the
        // result fell. With 41 seconds in all and 39.5 used, 1.5 are left and the loss is final.
        // Running out of time is final for the same reason.
        if (!iswin && m_TotalTime - m_SmallTotalTime <= kTooLateToRevive) return LoseForGood();
        PauseAllGameAudioSource();
        const Map_level2& row = m_CurrentMap_level2Data;
        onResultCB(iswin, iswin ? CommonZR::onGetRandomNumber(row.level_gold_min, row.level_gold_max) : 0);
    };
    onPlayGameResultAniamtion(iswin, end);
}

void Level_02_Controller::onPlayGameResultAniamtion(bool iswin, Action t_overCb) {
    StartRoutine(DetimeFunc([this, iswin, done = std::move(t_overCb)] { iswin ? PlayWin(done) : PlayLoss(done); },
                            kResultDelay));
}

// The zoom starts from the field of view at the moment of the call, such as 14 in the close view
// on its way to 66. The three tweens share one duration, so what the caller adds with OnComplete
// runs when all of them are done.
Tween Level_02_Controller::CameraShot(Vec3 localPosition, Vec3 localEuler, float fov, float seconds) {
    return Tween::Sequence(allTweens)
        .Append(Tween::LocalMove(m_ModelCamera, localPosition, seconds).Easing(Ease::Linear))
        .Join(Tween::LocalRotate(m_ModelCamera, localEuler, seconds).Easing(Ease::Linear))
        .Join(Tween::Field(camera, camera->fieldOfView, fov, seconds).Easing(Ease::Linear));
}

void Level_02_Controller::PlayWin(Action t_overCb) {
    m_LightObj->SetLocalPosition({18.4f, 139, 52});
    m_LightObj->SetLocalEuler({109.7f, -30, 0});
    if (m_MainRoleController && m_allSugarCakeObjList.size() > static_cast<std::size_t>(m_CurrentSelectIndex)) {
        // The cake's name picks the shape, which is put in place before the camera turns to the
        // dancer.
        m_MainRoleController->onPlayTargePoint(m_allSugarCakeObjList[m_CurrentSelectIndex]->name);
    }
    CameraShot({-0.18f, 6.7f, 4.06f}, {4.8f, 176.96f, 0}, kResultFov, 0.3f).OnComplete(allTweens, [this, t_overCb] {
        // The callback travels on to the dance, which runs it after 0.6 of the dance's length.
        if (m_MainRoleController) m_MainRoleController->onPlayJumpAnimaiton(t_overCb);
    });
}

// The camera's arrival starts two timelines. The blow sounds at 0.7 seconds and the blood follows
// at 0.8, while the result is reported at 2.3 + 0.5 = 2.8.
void Level_02_Controller::PlayLoss(Action t_overCb) {
    m_OtherModel->SetActive(false);
    CameraShot({-0.18f, 8, -1.36f}, {12.17f, 0, 0}, kResultFov, 0.3f).OnComplete(allTweens, [this, t_overCb] {
        MyTool::DelayToDo(
            [this] {
                m_BloodDripping->object->SetActive(true);
                m_BloodDripping->Play();
                CommonZR::onPlayIphoneShakeByTime(kLossShake);
            },
            0.8f, allTweens);
        if (!m_NpcController) return;
        m_NpcController->onPlayAttactAniamtion([this, t_overCb] { StartRoutine(DetimeFunc(t_overCb, 0.5f)); });
    });
}

// Resumes the same cake and the same clock: broken pieces stay broken, and m_SmallTotalTime is
// left as it was, so no time is given back. That is why a loss with two seconds or less to go is
// not offered here.
void Level_02_Controller::FuHuo() {
    IsEngraveCake = true;
    // Back to carving with no stroke begun, so that the next press starts the needle and the allowance with it.
    onSetEngraveCakeState(false);
    IsStartTime = true;
    // Holds only until the next stroke, when OnFrame reads the needle's percentage again.
    m_CurrentSugerProessValue = 0;
    m_smallEngraveTime = 0;
    ResumeAllGameAudioSource();
    m_IsStartGame = true;
    IsGameOver = false;
    // From here on the changes made by PlayLoss are undone: the camera's place, angle and zoom,
    // the blood, the hidden model and the host's pose.
    m_ModelCamera->SetPosition(cam_toBing_worldPos);
    m_ModelCamera->SetEuler(cam_toBing_worldAngle);
    camera->fieldOfView = kFocusFov;
    m_BloodDripping->object->SetActive(false);
    m_OtherModel->SetActive(true);
    if (m_NpcController) m_NpcController->PlayEnemyStandIdle();
}

int Level_02_Controller::BrokenPieces() const {
    // No cake is chosen until a tin has finished opening, and until then the count is 0.
    return m_CurrentSugarCakeMainController ? m_CurrentSugarCakeMainController->BrokenCount() : 0;
}

REGISTER_DERIVED(Level_02_Controller, ZR::BaseBeHaviour, m_allSugarCakePrefabList, keFinishAudioSources, IsTest,
                 m_TestIndex, IsSelectSugarCake, IsEngraveCake, m_CurrentEngraveCakeState, m_IsFirstOpen,
                 m_CurrentSelectIndex, m_TotalTime, m_IsStartGame, m_SmallTotalTime, m_WarningTime, m_TotalEngraveTime,
                 m_smallEngraveTime, t_CurrentDifficultyIndex, m_CurrentSugerProessValue, IsStartTime, daoJiShiCount,
                 BrokenPieces, onClickStartGameCB);

} // namespace dawdle
