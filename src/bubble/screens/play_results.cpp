// The end of a run on the play screen: records, streaks, reports and where the player goes next.
#include "bubble/data/common.h"
#include "bubble/data/data_container.h"
#include "bubble/screens/director.h"
#include "bubble/screens/level_info.h"
#include "bubble/screens/play_scene.h"
#include "engine/device/settings.h"
#include "platform/runtime/sound_helper.h"
#include "platform/services/analytics/apps_flyer.h"
#include "platform/services/analytics/telvo.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

// Running total of seconds across runs; AddPlayTime reads and rewrites it, and AttributeFirstClear
// compares the result with ten minutes.
constexpr std::string_view kPlayTimeKey = "level_play_time";
// Moves granted by Continue: ADDFIVEMOVE gives five, and an accepted offer of another kind gives
// three.
constexpr int kPaidMoves = 5, kVideoMoves = 3;

// The cast comes before the division, so 3 of 4 gives 0.75 and not 0. A whole of zero gives 0,
// which lets callers pass counts that may still be empty.
float Ratio(int part, int whole) {
    return whole == 0 ? 0 : static_cast<float>(part) / whole;
}

void Attribute(const std::string& event, const std::string& value) {
    AppsFlyer::trackRichEvent(event, {{event, value}});
}

// Called only for the first clear of a level, with the number that players see and the play time
// including this run. The ten-minute event goes out with the first such clear at or past 600
// seconds: a total of 590 after level 12 sends nothing, 640 after level 13 sends "13". The stored
// flag then drops from its default of 1 to 0, so later clears stay silent.
void AttributeFirstClear(int number, float playTime) {
    constexpr float kTenMinutes = 600;
    if (number == 1 || number == 21) Attribute(fmt::format("af_level{}", number), "1");
    if (number == 20) Attribute("af_playtime_21lv", fmt::to_string(playTime));
    if (playTime < kTenMinutes || Settings::GetInt("af_playtime_10m", 1) != 1) return;
    Attribute("af_playtime_10m", std::to_string(number));
    Settings::SetInt("af_playtime_10m", 0);
}

bool IsChallengeCounting() {
    return Director::IsDailyChallengeTime() && Director::IsCountingDailyChallenge();
}

// Moves what the run collected into the stored progress of the day. The early return leaves
// totalChallengeCount as it is; past it the total is taken and zeroed in one step, so the same
// points cannot be counted twice.
void CountIntoChallenge(int stars) {
    // Indexed by the weekday, as are CHALLENGE_TARGET and CHALLENGE_NAME, so the order here must
    // stay in step with both.
    constexpr std::array kNames{"Green", "Red", "Star3", "Blue", "Remain", "Yellow", "FirstClear"};
    if (!IsChallengeCounting() || Director::GetDailyChallengeReward()) return;
    const int day = Director::Weekday(), target = Common::CHALLENGE_TARGET[day];
    int gain = std::exchange(Director::totalChallengeCount, 0);
    // On a Star3 day a three-star win is worth one even when nothing was collected in the run; a
    // gain already above zero is kept.
    if (Common::CHALLENGE_NAME{day} == Common::CHALLENGE_NAME::Star3 && stars == 3 && gain == 0) gain = 1;
    const int reach = Settings::CountPlus(Director::kChallengeReachKey, gain);
    Settings::SetInt(Director::kChallengeReachKey, reach);
    // challengeTryLevel rises with each win that gets this far, including one that gained nothing.
    TELVOHelper::logEvent("DailyQuest", {kNames[day], reach >= target, fmt::format("{}/{}", reach, target),
                                         ++Director::challengeTryLevel});
}

} // namespace

std::string PlaySceneHandler::StageLabel() const {
    return Director::StageLabel(LevelNumber());
}

// Closes a stage left open by an earlier run before opening the next. startTime is set here
// because AddPlayTime measures from it.
void PlaySceneHandler::TelvoStart() {
    DropOpenStage();
    startTime = Time::Now();
    TELVOHelper::startStageEvent(StageLabel());
    isProgressLevel = true;
}

// The exchange lets each opened stage be ended once, however many endings follow. A loss reports
// -1 stars whatever was passed in. The ball change count is sent even if no stage was open.
void PlaySceneHandler::TelvoEnd(bool isSuccess, int starCount) {
    if (std::exchange(isProgressLevel, false)) TELVOHelper::endStageEvent(isSuccess, isSuccess ? starCount : -1);
    TELVOHelper::logEvent("BallChangeCount", {StageLabel(), ballChangeCount});
}

// Only one stage may be open, and going home leaves a run without a result.
void PlaySceneHandler::DropOpenStage() {
    // The flag is static, so a stage opened by one handler can be closed through another, and a
    // call with none open does nothing.
    if (std::exchange(isProgressLevel, false)) TELVOHelper::endStageEvent(false, -1);
}

void PlaySceneHandler::OnUseItem(const std::string& item, bool isCombo) const {
    TELVOHelper::logEvent(isCombo ? "Combo_Item" : "Use_Item", {item, StageLabel()});
}

// Adds the seconds since TelvoStart to the stored total: 300 stored, started at 50 and now 110
// gives 360. startTime is not moved, so a second call within one run would add the same seconds
// again.
float PlaySceneHandler::AddPlayTime() const {
    const float total = Settings::GetFloat(kPlayTimeKey) + Time::Now() - startTime;
    Settings::SetFloat(kPlayTimeKey, total);
    return total;
}

// Ends a run that was not won. It has to come before RePlay, because LoadLevel zeroes
// ballChangeCount, which TelvoEnd still reports. The record is saved only if this was the first
// attempt, since otherwise nothing in it changes here.
void PlaySceneHandler::AbandonRun() {
    if (std::exchange(currentlevel->record().isFirstAttempt, false)) currentlevel->SaveContext();
    Director::challengeCount = Director::totalChallengeCount = 0;
    TelvoEnd(false, -1);
}

// Keeps one signed number: wins count up, losses count down. Only levels from firstLevel on that
// are not yet cleared take part.
void PlaySceneHandler::CountStreak(bool won) const {
    const Common::ShooterAssist assist = Common::AssistOf(Root::GetPostfix());
    if (isEdit || currentlevel->levelNumber < assist.firstLevel || currentlevel->record().isClear) return;
    // The table holds percents for both directions, so half its size is the limit: 11 entries
    // allow -5 to 5. The stored value is clamped too, as it may come from a longer table.
    const int longest = static_cast<int>(assist.percents.size()) / 2, step = won ? 1 : -1;
    const int before = Clamp(Settings::GetInt(Common::kStreakKey), -longest, longest);
    // A result against the streak ends it at 0 and does not start the opposite one: after 3 wins a
    // loss gives 0, and the next loss gives -1.
    const int streak = before * step < 0 ? 0 : Clamp(before + step, -longest, longest);
    Log::Info("연승 count : {}", streak);
    Settings::SetInt(Common::kStreakKey, streak);
}

void PlaySceneHandler::OnClear(const ScoreInfo& scoreInfo) {
    if (tapToSkip->object->ActiveSelf()) Tween::Fade(tapToSkip, 0, 0.5f);
    QZSoundHelper::StopBGM();
    // Read before RecordClear sets isClear, as everything below that is meant for a first clear
    // depends on it. CountStreak has to run before RecordClear for the same reason, or it would
    // return early on each win.
    const bool isMove = !currentlevel->record().isClear;
    CountStreak(true);
    const int addedStarCount = isEdit ? 0 : RecordClear(scoreInfo);
    QZSoundHelper::Play("play_clear");
    OnCloseClearRibbonPopup(isMove, scoreInfo, addedStarCount);
    ReportClear(isMove, scoreInfo);
    TelvoEnd(true, scoreInfo.star);
}

/// Gives the stars won beyond the best so far.
int PlaySceneHandler::RecordClear(const ScoreInfo& scoreInfo) const {
    Data::LevelRecord& record = currentlevel->record();
    // The stored stars never fall: a best of 2 and a win with 3 adds 1, while a win with 1 adds 0.
    const int added = std::max(scoreInfo.star - record.starCount, 0);
    ++record.tryCount;
    record.isClear = true;
    record.isFirstAttempt = false;
    record.starCount += added;
    record.bestScore = std::max(record.bestScore, scoreInfo.score);
    currentlevel->SaveContext();

    Data::Package& package = *Root::Data()->currentPackage;
    // The last level of a package has no next one, and then the package itself is marked clear.
    // The exchange there saves the package only when the mark is new.
    if (const LevelPtr next = LevelInfo::NextLevel(package, *currentlevel)) {
        next->record().locked = false;
        next->SaveContext();
    } else if (!std::exchange(package.record().isClear, true)) {
        package.SaveContext();
    }
    return added;
}

void PlaySceneHandler::ReportClear(bool isMove, const ScoreInfo& scoreInfo) const {
    const Data::LevelRecord& record = currentlevel->record();
    if (isMove) {
        // Tries per good try, such as 6 and 4 giving "1.5". Without a good try the field stays
        // empty, so it cannot be mistaken for a real 0. Outside edit mode tryCount already
        // includes this win.
        const std::string tries =
            record.goodTryCount >= 1 ? fmt::to_string(Ratio(record.tryCount, record.goodTryCount)) : "";
        TELVOHelper::logEvent("ClearState", {StageLabel(), tries, std::to_string(puzzleCtrl->RemainCount()),
                                             std::to_string(puzzleCtrl->MoveCount()), std::to_string(scoreInfo.score)});
    }
    if (isMove && record.continueImpCount >= 1) {
        TELVOHelper::logEvent("ContinueRate",
                              {StageLabel(), Ratio(record.continueClickCount, record.continueImpCount)});
    }
    // Continue raises tryCount, so a win with added moves gets no quality report.
    if (puzzleCtrl->tryCount > 0) return;
    const float used = Ratio(puzzleCtrl->MoveCount(), currentlevel->boardCondition.moveCount);
    // A win scores higher the fewer moves it took: 24 of 30 gives 101 - 80 = 21, and all 30 gives
    // 1. OnFail sends negative values on the same scale.
    TELVOHelper::logEvent("LevelQuality", {StageLabel(), 1, 101 - 100 * used});
}

void PlaySceneHandler::OnCloseClearRibbonPopup(bool isMove, const ScoreInfo& scoreInfo, int addedStarCount) {
    const float playTime = AddPlayTime();
    if (isMove) AttributeFirstClear(LevelNumber(), playTime);
    if (isMove && !isEdit) CountIntoChallenge(scoreInfo.star);
    // Points collected while testing a level are dropped, or they would count into the next real
    // run.
    if (isEdit) Director::totalChallengeCount = 0;
    // In edit mode the answer is ignored. Otherwise it must hold a ClearType, or the cast throws.
    Scene::QueuePopup(
        "ClearPopup", ClearPopupParam{currentlevel, scoreInfo, isMove, isEdit, addedStarCount},
        [this](const std::any& result) { isEdit ? Leave() : MoveLevel(std::any_cast<ClearType>(result)); });
}

void PlaySceneHandler::MoveLevel(ClearType type) {
    const LevelPtr next = LevelInfo::ByNumber(LevelNumber() + 1);
    if (!next) return Leave();
    const PackagePtr package = LevelInfo::PackageOf(LevelNumber() + 1);
    // Done before the answer is looked at, so the next level's package opens even if the player
    // closes the popup and goes to the map.
    LevelInfo::UnlockPackage(*package);
    if (type == ClearType::Close || Director::IsLeaving()) return Leave();
    // Both must be set before Init, which takes its level from here; RecordClear later looks for
    // the following level in currentPackage.
    Root::Data()->currentPackage = package;
    Root::Data()->currentLevel = next;
    Init();
}

void PlaySceneHandler::OnFail() {
    constexpr float kCloseShare = 0.25f;
    isRunOver = true;
    QZSoundHelper::StopBGM();
    // Only the first failure of a run counts as a try; after Continue the controller's tryCount is
    // above zero. The changed record is saved in ShowContinuePopup.
    if (puzzleCtrl->tryCount == 0) {
        const int all = std::ssize(currentlevel->bubbles);
        // The cap keeps the shares below within 0 to 1, even if the grid holds more bubbles than
        // the level began with.
        const int left = std::min<int>(puzzleCtrl->grid->GetRemainBubbles(false).size(), all);
        ++currentlevel->record().tryCount;
        // A good try leaves under a quarter: of 40 bubbles, 9 left is 0.225 and counts, 10 left is
        // 0.25 and does not.
        if (Ratio(left, all) < kCloseShare) ++currentlevel->record().goodTryCount;
        ReportFailState(left, "MOVE");
        // The nearer to a win, the closer to zero: with 10 of 40 left it is -(101 - 75) = -26, and
        // with nothing removed -101.
        TELVOHelper::logEvent("LevelQuality", {StageLabel(), 0, -(101 - 100 * Ratio(all - left, all))});
    }
    ShowContinuePopup();
}

void PlaySceneHandler::ReportFailState(int bubblesLeft, const char* reason) const {
    const std::string bubbles = fmt::format("{}_{}", currentlevel->bubbles.size(), bubblesLeft);
    const bool hasDucks = currentlevel->isSpinner || currentlevel->rubberDuckCount > 0;
    // Levels with a spinner or ducks report what remains of their mission; the others repeat the
    // bubble pair, such as "40_9".
    const std::string mission = hasDucks ? puzzleCtrl->missionCtrl.As<Mission>()->RemainMissionInfo() : bubbles;
    TELVOHelper::logEvent("FailState", {StageLabel(), bubbles, mission, reason});
}

void PlaySceneHandler::ShowContinuePopup() {
    ++currentlevel->record().continueImpCount;
    currentlevel->SaveContext();
    // Answers arrive after this function has returned, so the first popup's callback carries its
    // own copy of this one.
    const auto onSecondOffer = [this](const std::any& answer) {
        const auto result = std::any_cast<OUT_RESULT>(answer);
        if (result == OUT_RESULT::QUIT) return NoContinue();
        Continue(result == OUT_RESULT::ADDFIVEMOVE ? kPaidMoves : kVideoMoves);
    };
    Scene::QueuePopup("ContinuePopup", puzzleCtrl->tryCount, [this, onSecondOffer](const std::any& answer) {
        using enum CONTINUEPOPUP_RESULT;
        const auto result = std::any_cast<CONTINUEPOPUP_RESULT>(answer);
        if (result != STOP) return Continue(result == ADDFIVEMOVE ? kPaidMoves : kVideoMoves);
        // The second offer appears only when giving up would cost challenge progress; otherwise
        // the first STOP is final.
        if (!WouldLoseChallenge()) return NoContinue();
        Scene::QueuePopup("OutOfBubblesPopup", puzzleCtrl->tryCount + 1, onSecondOffer);
    });
}

void PlaySceneHandler::Continue(int addMoveCount) {
    ++currentlevel->record().continueClickCount;
    // Marks the run as continued, which keeps a later failure from counting as another try.
    ++puzzleCtrl->tryCount;
    // Lets the back key and the boosters work again, which OnFail had blocked.
    isRunOver = false;
    Director::Instance()->BGMSetting();
    TELVOHelper::logEvent("Use_Item", {"Continue_RewardAds", StageLabel()});
    puzzleCtrl->ContinueGame();
    puzzleCtrl->AddMove(addMoveCount);
}

void PlaySceneHandler::NoContinue() {
    QZSoundHelper::Play("play_fail");
    CountStreak(false);
    Scene::QueuePopup("FailPopup", currentlevel, [this](const std::any& answer) {
        const auto result = std::any_cast<FAILPOPUP_RESULT>(answer);
        // Runs once the popup is answered, so the time spent on it counts as play time. AbandonRun
        // follows before the level is loaded again or left.
        AddPlayTime();
        AbandonRun();
        result == FAILPOPUP_RESULT::STOP ? Leave() : RePlay(result == FAILPOPUP_RESULT::ADDROCKET);
    });
}

void PlaySceneHandler::RePlay(bool isAddRocket) {
    LoadLevel(isAddRocket);
    OnRemainCount(currentlevel->boardCondition.moveCount);
}

void PlaySceneHandler::OnClosePause(PAUSE_RESULT result) {
    // The back key can pause in the middle of the last turn, whose own popup is then next.
    if (result == PAUSE_RESULT::STAY || isRunOver) return;
    if (result == PAUSE_RESULT::RETRY) {
        AbandonRun();
        return RePlay(false);
    }
    if (!WouldLoseChallenge() || Director::IsLeaving()) return Quit();
    Scene::QueuePopup("QuitLevelPopup", {}, [this](const std::any& answer) {
        // The last turn may have ended while this popup waited, so isRunOver is checked again; the
        // run then goes on to its own result popup.
        if (std::any_cast<QUIT_RESULT>(answer) == QUIT_RESULT::QUIT && !isRunOver) Quit();
    });
}

void PlaySceneHandler::Quit() {
    // The bubbles are counted while the board still stands, and Leave comes last, after the run
    // has been reported and closed.
    ReportFailState(std::ssize(puzzleCtrl->grid->GetRemainBubbles(false)), "QUIT");
    AddPlayTime();
    AbandonRun();
    Leave();
}

void PlaySceneHandler::Leave() const {
    // Keeps a second scene change from starting while one is under way.
    if (Director::IsLeaving()) return;
    isEdit ? Scene::ChangeTo("EditScene") : Director::GoToMap();
}

bool PlaySceneHandler::WouldLoseChallenge() const {
    return IsChallengeCounting() && LoseDailyChallengeAchivement() && !currentlevel->record().isClear;
}

bool PlaySceneHandler::LoseDailyChallengeAchivement() const {
    using enum Common::CHALLENGE_NAME;
    switch (Common::CHALLENGE_NAME{Director::Weekday()}) {
        case Star3:
            // Stars on the progress bar count only if the level gets cleared, so quitting with
            // three of them loses the day's point.
            return !currentlevel->record().isClear && puzzleCtrl->scoreProgress.As<BubbleProgress>()->GetStar() > 2;
        case FirstClear:
            return currentlevel->record().isFirstAttempt;
        case Remain:
            return false;
        default:
            // On the remaining days anything collected in this run is lost, since AbandonRun
            // zeroes the total.
            return Director::totalChallengeCount != 0;
    }
}

} // namespace dawdle
