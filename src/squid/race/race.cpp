/*
 * Runs one obstacle race from the launcher's call to its result. StartParty stores the callbacks,
 * prepares the map, clock and racers, and arms the wait for a first touch; OnFrame then moves from
 * that wait to the running clock. The flags isChecingStartTouchState and isGameing select the
 * phase, and the runner's own isWin and isDie pause the clock. FuHuo puts a dead runner back into
 * the same race, and a small camera follower keeps its distance from the runner.
 */
#include "squid/race/race.h"

#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "publisher/analytics.h"
#include "publisher/plat_utils.h"
#include "shell/box.h"
#include "squid/common/level_base.h"
#include "squid/common/squid_content.h"
#include "squid/race/ai_racer.h"
#include "squid/race/runner.h"

namespace dawdle {
namespace {

constexpr float kLongClock = 600;
constexpr float kWebStartDelay = 0.3f;
constexpr float kDashSeconds = 1;
constexpr float kTimeOutDelay = 0.5f;
constexpr int kSkippedFigure = 8; ///< the player's own

// Indexed by difficulty, 0 to 5: the clock in seconds, then the number of sections.
constexpr kuPao_SumControl::Course kCourses[] = {{76, 1}, {73, 1}, {70, 2}, {66, 2}, {63, 3}, {60, 3}};

} // namespace

std::string kuPao_SumControl::ClockText(float seconds) {
    // Fractions are cut off: 75.9 reads "01:15", and the last second of a race reads "00:00" while
    // it still runs.
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

kuPao_SumControl::Course kuPao_SumControl::CourseOf(int difficulty) {
    if (difficulty < 0 || difficulty >= static_cast<int>(std::size(kCourses))) return {};
    return kCourses[difficulty];
}

void kuPao_SumControl::OnCreate() {
    if (const auto screen = squicGame_fuHuoUI::Instance()) screen->kuPao_SumControl_1 = this;
    for (int number = 1; number <= SquidContent::kFigureCount; ++number) {
        if (number != kSkippedFigure) aiPrefabs.push_back(SquidContent::Figure(number));
    }
}

void kuPao_SumControl::StartParty(int difficulty, Result win, Result lose) {
    winCallback = std::move(win);
    loseCallback = std::move(lose);
    // Must be set before setHardLevel, which picks the course from it.
    curDiff = difficulty;
    Log::Info("当前难度0-5: {}", curDiff);
    setHardLevel();
    if (PlatUtils::isWechat) {
        MyTool::DelayToDo([this] { isChecingStartTouchState = true; }, kWebStartDelay, allTweens);
    } else {
        isChecingStartTouchState = true;
    }
    SetAis();
}

void kuPao_SumControl::setHardLevel() {
    const Course course = CourseOf(curDiff);
    // An unknown difficulty keeps the sumTime already set, though CourseOf still limits it to one
    // section.
    if (curDiff >= 0 && curDiff < static_cast<int>(std::size(kCourses))) sumTime = course.seconds;
    if (Box::isSetYouYuGameTime()) sumTime = kLongClock;
    for (int number = 1; number <= static_cast<int>(maps.size()); ++number) {
        const auto& map = maps[number - 1];
        map->SetActive(number == curMap && !Box::isHideKuPaoMap());
        if (number != curMap) continue;
        for (int section = 1; section <= kMapCount; ++section) {
            if (const auto level = map->Find(fmt::format("Level_{}", section))) {
                // Sections open from the first up: with two sections, Level_1 and Level_2 show and
                // Level_3 is hidden.
                level->SetActive(section <= course.sections);
            }
        }
    }
    // Recorded before curMap moves on, because MapRevivePoints needs the map in play. The next map
    // goes 1, 2, 3 and back to 1, so each call of this method uses up a turn.
    curruntMap = curMap;
    curMap = curMap % kMapCount + 1;
    remainTime = sumTime;
    ShowClock();
}

void kuPao_SumControl::SetAis() {
    Shuffle(aiPrefabs);
    Log::Info("当前难度0-5: {}", curDiff);
    if (aiPrefabs.empty()) return;
    for (std::size_t i = 0; i < ais.size(); ++i) {
        // The shuffled list gives each racer a different entry while it lasts; racers beyond its
        // end draw at random and may repeat a figure.
        const auto& model = i < aiPrefabs.size() ? aiPrefabs[i] : MyTool::GetRandomItem(aiPrefabs);
        const auto racer = ais[i]->Get<kuPao_ai>();
        // A figure that the content lacks leaves its racer without one.
        if (!model || !racer) continue;
        const auto figure = Instantiate(model, ais[i]);
        figure->name = model->name;
        if (const auto capsule = figure->Get<CapsuleCollider3D>()) capsule->SetEnabled(false);
        figure->SetLocalPosition(kZero);
        figure->SetLocalRotation({});
        figure->SetLocalScale(Vec3(1));
        racer->animator = figure->Get<Animator>();
        racer->playerModel = figure;
    }
}

void kuPao_SumControl::OnFrame() {
    // A touch that starts the race also lets the clock run in the same frame, since the second
    // check comes after it.
    if (isChecingStartTouchState) CheckStartGame();
    if (isGameing) CheckGaming();
}

void kuPao_SumControl::CheckStartGame() {
    if (!Input::PointerHeld() || MyTool::isTouchGameUIBtn(Input::PointerPosition())) return;
    isChecingStartTouchState = false;
    isGameing = true;
    if (kuPao_Player_1) kuPao_Player_1->canControl = true;
    for (const auto& racer : ais) {
        if (const auto ai = racer->Get<kuPao_ai>()) ai->ai_State = ai_state::startDash;
    }
    // Racers dash straight ahead for a second before they swerve, while the player steers at once.
    MyTool::DelayToDo([this] { LetAisRun(); }, kDashSeconds, allTweens);
    kuPao_startUI->SetActive(false);
    kuPao_gameUI->SetActive(true);
    HidePartyProgress();
    // Reported levels count from 1, so difficulty 0 is sent as 1.
    if (const auto game = PartyGameInfo::ByName("paoKu")) NqGameAnalytics::GameStart(curDiff + 1, game->title);
}

void kuPao_SumControl::LetAisRun() {
    for (const auto& racer : ais) {
        const auto ai = racer->Get<kuPao_ai>();
        if (!ai || ai->ai_State == ai_state::dieIdle) continue;
        ai->ai_State = ai_state::gamaing_randMove;
        ai->canControl = true;
    }
}

void kuPao_SumControl::CheckGaming() {
    const auto& runner = kuPao_Player_1;
    // A win or a death holds remainTime without clearing isGameing, so a revived runner goes on
    // with the seconds that were left.
    if (!runner || runner->isWin || runner->isDie) return;
    remainTime -= Time::Delta();
    ShowClock();
    if (remainTime > 0 || Box::isYouYuGameLongTime()) return;
    // Cleared before the delay, so that later frames cannot queue a second failure.
    isGameing = false;
    remainText->SetText(ClockText(0));
    MyTool::DelayToDo([this] { ToGameFailCB(); }, kTimeOutDelay, allTweens);
}

void kuPao_SumControl::ShowClock() {
    // The clock can go below zero in the long-time mode, where -5 would print as "00:-5".
    if (remainText) remainText->SetText(ClockText(std::max(remainTime, 0.f)));
}

const std::vector<Ref<Object>>& kuPao_SumControl::MapRevivePoints() const {
    if (curruntMap == 2) return fuHuoPoints_map2;
    if (curruntMap == 3) return fuHuoPoints_map3;
    return fuHuoPoints_map1;
}

void kuPao_SumControl::ToGameFailCB() {
    // Time running out goes through FailPartyGame; loseCallback is called only from
    // onSmallGameLoseCB.
    FailPartyGame();
}

void kuPao_SumControl::onSmallGameLoseCB() {
    if (loseCallback) loseCallback(0);
}

void kuPao_SumControl::onSmallGameWinCB() {
    if (winCallback) winCallback(0);
}

// Expects the runner and its model to be set. The clock is not refilled, and without a fuHuoPoint
// the runner gets up where it died.
void kuPao_SumControl::FuHuo() {
    const auto& runner = kuPao_Player_1;
    runner->isDie = false;
    isGameing = true;
    if (runner->xueObj) runner->xueObj->SetActive(false);
    kuPao_gameUI->SetActive(true);
    runner->playerModel->SetLocalPosition(kZero);
    runner->playerModel->SetLocalRotation({});
    if (runner->m_Animator) {
        runner->m_Animator->SetEnabled(true);
        runner->m_Animator->Play("idle_1");
    }
    runner->SetFrozen(false);
    runner->gravity = 10;
    if (fuHuoPoint) {
        runner->object->SetPosition(fuHuoPoint->Position());
        runner->object->SetRotation(fuHuoPoint->Rotation());
    }
    if (runner->kuPao_CamFollow_1) runner->kuPao_CamFollow_1->SetEnabled(true);
    runner->canControl = true;
    if (const auto arrow = runner->m_PlayerDirectionObj) {
        arrow->SetLocalRotation({});
        arrow->SetActive(true);
    }
    Log::Info("fuHuo end...");
}

void kuPao_camFollow::OnCreate() {
    // The distance is measured once, so camera and runner must already stand in their starting
    // places. A camera at (0, 5, 8) and a runner at (0, 0, 2) give (0, 5, 6).
    if (playerTrans) offset = object->Position() - playerTrans->Position();
}

void kuPao_camFollow::OnLateFrame() {
    if (playerTrans) object->SetPosition(playerTrans->Position() + offset);
}

REGISTER_COMPONENT(kuPao_SumControl, curDiff, sumTime, remainTime, kuPao_startUI, kuPao_gameUI, remainText, isGameing,
                   isChecingStartTouchState, maps, curruntMap, kuPao_Player_1, fuHuoPoint, fuHuoPoints_fall,
                   fuHuoPoints_map1, fuHuoPoints_map2, fuHuoPoints_map3, ais, FuHuo);
REGISTER_COMPONENT(kuPao_camFollow, playerTrans, offset);

} // namespace dawdle
