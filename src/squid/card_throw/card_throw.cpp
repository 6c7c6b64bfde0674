#include "squid/card_throw/card_throw.h"

#include <cmath>

#include "engine/game_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout.h"
#include "shell/box.h"
#include "squid/common/common_zr.h"
#include "squid/common/run.h"

namespace dawdle {
namespace {

constexpr std::string_view kTable = "Plane", kBlueCard = "Paper_Blue";
constexpr int kLandingShake = 150; ///< milliseconds
constexpr Vec3 kHop{0, 3, 0};
constexpr float kSlapVolume = 0.8f;
constexpr Vec3 kFaceUp{180, 0, 0};
constexpr Vec3 kThrowCameraPosition{-14, 14.2f, -20.6f}, kThrowCameraAngles{41.71f, 43.7f, 0};
constexpr float kCameraSeconds = 0.8f;
constexpr Vec3 kSwingEnds[] = {{-2, 6, -13.5f}, {-8, 6, -10.5f}};
constexpr float kSwingSeconds = 1;
constexpr Vec3 kDrop{0, -30, 0};
constexpr float kResultDelay = 2;
constexpr float kNearDistance = 0.3f; ///< nearer than this the blue card is nudged a little as it falls
constexpr int kNudgeSteps = 10;       ///< tenths of a unit, either way
constexpr float kFarDistance = 3.4f;  ///< from here on the gold is only doubled
constexpr float kReach = 1.2f;
constexpr int kLeastTenths = 20;

/// The multiplier in tenths: 20 to 30.
int TenthsForDistance(float distance) {
    const double share = distance > kFarDistance ? 0 : (kFarDistance - distance) / kFarDistance * kReach;
    // A hair over the tenth that the figures name, so that 0.6 comes out as six tenths and not as five.
    constexpr double kRoundingSlack = 1e-5;
    return kLeastTenths + static_cast<int>(std::min(share, 1.0) * 10 + kRoundingSlack);
}

int TenthsOf(float times) {
    return static_cast<int>(std::lround(times * 10));
}

float ShortDistance(Vec3 a, Vec3 b) {
    return Length(Vec2{a.x - b.x, a.z - b.z});
}

} // namespace

void RedCardController::OnStart() {
    m_rigidbody = object->Get<Body3D>();
}

void RedCardController::onTurnCard() {
    if (m_rigidbody) {
        m_rigidbody->velocity = Vec3(0);
        m_rigidbody->angularVelocity = Vec3(0);
    }
    object->SetLocalEuler(kFaceUp);
}

void RedCardController::Slap() {
    if (slaps) MyAudios::Instance()->PlaySound(slaps.Next(), false, kSlapVolume);
}

void RedCardController::Landed() {
    CommonZR::onPlayIphoneShakeByTime(kLandingShake);
    if (m_OverCB) m_OverCB();
}

void RedCardController::OnContactEnter(const Contact3D& contact) {
    const std::string& other = contact.other->name;
    if (!IsRedCard) {
        // A fast card may sink through the red card's edge and meet the table in the same step, and the contacts of
        // a step come in no set order: of those, the first met on the way down is the highest, and it is the one
        // that counts. It is settled once the step's contacts are all in.
        if (isblueplay || (firstStep && *firstStep != Time::PhysicsStepCount())) return;
        firstStep = Time::PhysicsStepCount();
        if (firstMet.empty() || contact.point.y > firstMetHeight) {
            firstMet = other;
            firstMetHeight = contact.point.y;
        }
        return;
    }
    if (!isblueplay && other == kBlueCard) {
        isblueplay = true;
        Slap();
        if (m_rigidbody) m_rigidbody->AddForce(kHop, ForceKind::VelocityChange);
        islistergrond = true;
    } else if (islistergrond && other == kTable) {
        onTurnCard();
        islistergrond = false;
        Slap();
        Landed();
    }
}

void RedCardController::OnFrame() {
    // Frames come after their physics steps, so the first step's contacts are all in by now.
    if (IsRedCard || isblueplay || firstMet.empty()) return;
    isblueplay = true;
    Slap();
    if (firstMet == kTable) Landed();
}

float Level_07_Controller::TimesForDistance(float distance) {
    return TenthsForDistance(distance) / 10.f;
}

int Level_07_Controller::MultipliedGold(float times, int gold) {
    // Worked in tenths, so that a half is truly a half.
    const long long tenths = static_cast<long long>(TenthsOf(times)) * gold;
    const long long whole = tenths / 10, rest = tenths % 10;
    const bool up = rest > 5 || (rest == 5 && whole % 2 == 1);
    return static_cast<int>(whole + (up ? 1 : 0));
}

std::string Level_07_Controller::TimesText(float times) {
    const int tenths = TenthsOf(times);
    return tenths % 10 == 0 ? fmt::format("X{}", tenths / 10) : fmt::format("X{}.{}", tenths / 10, tenths % 10);
}

void Level_07_Controller::OnCreate() {
    m_cameraModel = object->Find("Camera");
    m_Red_Paper = object->Find("Paper_Red");
    m_Blue_Paper = object->Find("Paper_Blue");
    m_TextTime = m_Red_Paper->Find("times")->Get<Text>();
    const auto canvas = object->Find("Canvas");
    m_Btn_Yes = canvas->Find("bt_yestime");
    m_Btn_Yes_Gold_Count = m_Btn_Yes->Find("glod")->Get<Text>();
    m_UI_Times = canvas->Find("times")->Get<Text>();
    m_DesUIObj = canvas->Find("UI");
    m_Btn_FreeStart = canvas->Find("bt_freeplay");
    m_Btn_ADStart = canvas->Find("BtRestart");
    m_Btn_ADGiveUpStart = canvas->Find("BtNoRestart");
    m_TipNode = canvas->Find("TipOperation");
    m_AcountTipNode = canvas->Find("account_title");
    m_ColouredRibbonObj = m_cameraModel->Find("caidaiparent");
    m_Red_PaperRigidbody = m_Red_Paper->Get<RedCardController>();
    m_Blue_PaperRigidbody = m_Blue_Paper->Get<Body3D>();

    m_InitCameraPositon = m_cameraModel->LocalPosition();
    m_InitCameraRoration = m_cameraModel->LocalEuler();

    const auto bind = [this](const Ref<Object>& button, void (Level_07_Controller::*handler)()) {
        button->Get<Button>()->onClick.Subscribe(this, [this, handler] { (this->*handler)(); });
    };
    bind(m_Btn_FreeStart, &Level_07_Controller::onClickBtn_FreeStart);
    bind(m_Btn_ADStart, &Level_07_Controller::onClickBtn_ADStart);
    bind(m_Btn_ADGiveUpStart, &Level_07_Controller::onClickBtn_ADGiveUpStart);
    bind(m_Btn_Yes, &Level_07_Controller::onClickBtn_YesCB);

    for (const auto& hidden : {m_TipNode, m_AcountTipNode, m_ColouredRibbonObj}) hidden->SetActive(false);
}

void Level_07_Controller::onStartGame(bool isfirstaccount, int t_currentdiffGoldCount, Over t_overcb) {
    onSetStartButtonState(isfirstaccount);
    m_CurrentDiffTotalGoldCount = t_currentdiffGoldCount;
    m_OverCB = std::move(t_overcb);
    if (const auto shown = m_DesUIObj->Find("panel/gold/count")) {
        shown->Get<Text>()->SetText(std::to_string(t_currentdiffGoldCount));
        if (const auto row = shown->Parent()->Get<HorizontalLayout>()) row->Arrange();
    }
}

void Level_07_Controller::onSetStartButtonState(bool isshowfreebt) {
    m_Btn_FreeStart->SetActive(isshowfreebt);
    m_Btn_ADStart->SetActive(!isshowfreebt);
    m_Btn_ADGiveUpStart->SetActive(!isshowfreebt);
}

void Level_07_Controller::onClickBtn_FreeStart() {
    onStartClickStartGame();
    if (const auto run = SquidGameController::Instance()) run->onSetIsUseFreeTimes();
}

void Level_07_Controller::onClickBtn_ADStart() {
    onStartClickStartGame();
}

void Level_07_Controller::onClickBtn_ADGiveUpStart() {
    if (m_IsThrowing) return;
    if (m_OverCB) m_OverCB(m_CurrentDiffTotalGoldCount);
    onCloseUI();
}

void Level_07_Controller::onClickBtn_YesCB() {
    if (!IsCanClickYesBt) return;
    IsCanClickYesBt = false;
    if (m_OverCB) m_OverCB(FinalGold());
    onCloseUI();
}

void Level_07_Controller::onHideAllUI() {
    for (const auto& part : {m_DesUIObj, m_UI_Times->object, m_Btn_Yes, m_Btn_FreeStart, m_Btn_ADStart,
                             m_Btn_ADGiveUpStart, m_TipNode, m_AcountTipNode}) {
        part->SetActive(false);
    }
}

void Level_07_Controller::onStartClickStartGame() {
    // The buttons go at once, but a second press in the same frame must not throw twice.
    if (std::exchange(m_IsThrowing, true)) return;
    onHideAllUI();
    onPlayStartCameraAniamtion([this] {
        onPlayBluePaperAnaimation();
        m_TipNode->SetActive(true);
        IsShowPlayPaperTip = true;
    });
}

Tween Level_07_Controller::MoveCamera(Vec3 position, Vec3 angles) {
    return Tween::Sequence(this)
        .Append(Tween::LocalMove(m_cameraModel, position, kCameraSeconds).Easing(Ease::Linear))
        .Join(Tween::LocalRotate(m_cameraModel, angles, kCameraSeconds).Easing(Ease::Linear));
}

void Level_07_Controller::onPlayStartCameraAniamtion(std::function<void()> t_action) {
    MoveCamera(kThrowCameraPosition, kThrowCameraAngles).OnComplete(this, std::move(t_action));
}

void Level_07_Controller::onPlayBackCameraAniamtion(std::function<void()> t_action) {
    MoveCamera(m_InitCameraPositon, m_InitCameraRoration).OnComplete(this, std::move(t_action));
}

void Level_07_Controller::onPlayBluePaperAnaimation() {
    auto swing = Tween::Sequence(this);
    for (const Vec3& end : kSwingEnds) {
        swing.Append(Tween::LocalMove(m_Blue_Paper, end, kSwingSeconds).Easing(Ease::Linear));
    }
    m_CurrentSequene = swing.OnComplete(this, [this] { onPlayBluePaperAnaimation(); });
}

void Level_07_Controller::OnFrame() {
    if (!IsShowPlayPaperTip || !Input::PointerPressed()) return;
    m_TipNode->SetActive(false);
    IsShowPlayPaperTip = false;
    onStartPlayPaperAnaimtion();
}

void Level_07_Controller::onStartPlayPaperAnaimtion() {
    if (!m_CurrentSequene) return;
    m_CurrentSequene.Pause();
    const float distance = BlueDistance();
    Vec3 nudge{0};
    if (distance < kNearDistance) {
        const auto step = [] { return CommonZR::onGetRandomNumber(-kNudgeSteps, kNudgeSteps) / 10.f; };
        nudge = {step(), 0, step()};
    }
    onSetTimeData(TimesForDistance(distance));
    onPlayAudio("card_whoosh");
    onPlayPlayPaperAnaimtion([this] { ShowResult(); }, nudge);
}

float Level_07_Controller::BlueDistance() const {
    return ShortDistance(m_Blue_Paper->LocalPosition(), m_Red_Paper->LocalPosition());
}

void Level_07_Controller::onSetTimeData(float t_times) {
    m_CurrentTimes = t_times;
    m_UI_Times->SetText(TimesText(t_times));
    m_TextTime->SetText(TimesText(t_times));
}

void Level_07_Controller::FinishLater(const std::function<void()>& t_action) {
    Delay(this, kResultDelay, [this, t_action] {
        if (!std::exchange(IsPlayPlayPaperOver, true)) t_action();
    });
}

void Level_07_Controller::onPlayPlayPaperAnaimtion(std::function<void()> t_action, Vec3 t_diffvec) {
    IsPlayPlayPaperOver = false;
    m_Blue_PaperRigidbody->useGravity = true;
    m_Blue_PaperRigidbody->AddForce(t_diffvec + kDrop, ForceKind::VelocityChange);
    if (const auto blue = m_Blue_Paper->Get<RedCardController>()) {
        blue->onInitRedCardData([this, t_action] {
            m_LandingReported = true;
            m_Red_PaperRigidbody->onTurnCard();
            FinishLater(t_action);
        });
    }
    m_Red_PaperRigidbody->onInitRedCardData([this, t_action] {
        m_LandingReported = true;
        FinishLater(t_action);
    });
    // A red card that hops onto the blue one and stays there never reports a landing (a blue card dropped about a
    // unit from it does so), and by the rules of the throw no result would ever show, leaving the player with no
    // way on. Here that rule is departed from on purpose: past the longest fall the red card is turned and the
    // result shows all the same.
    Delay(this, settleTime, [this, t_action] {
        if (m_LandingReported) return;
        m_Red_PaperRigidbody->onTurnCard();
        FinishLater(t_action);
    });
}

void Level_07_Controller::ShowResult() {
    for (const auto& part : {m_UI_Times->object, m_Btn_Yes, m_AcountTipNode}) part->SetActive(true);
    m_Btn_Yes_Gold_Count->SetText(std::to_string(FinalGold()));
    m_ColouredRibbonObj->SetActive(true);
    onPlayAudio("UI_final_win");
    onPlayBackCameraAniamtion([this] { IsCanClickYesBt = true; });
}

namespace {

constexpr int kSampleGold = 45;

/// The first reward of a run; taking the gold goes home.
const Opener cards = RunPieceOpener("squid_level_07", [](Ref<Object> piece, PartyGame::Result home) {
    piece->Get<Level_07_Controller>()->onStartGame(true, kSampleGold, std::move(home));
});

} // namespace

REGISTER_COMPONENT(RedCardController, slaps, IsRedCard, isblueplay, islistergrond);
REGISTER_DERIVED(Level_07_Controller, ZR::BaseBeHaviour, IsShowPlayPaperTip, IsCanClickYesBt, IsPlayPlayPaperOver,
                 m_CurrentTimes, m_CurrentDiffTotalGoldCount, settleTime, FinalGold, BlueDistance, onClickBtn_FreeStart,
                 onClickBtn_ADStart, onClickBtn_ADGiveUpStart, onClickBtn_YesCB);

} // namespace dawdle
