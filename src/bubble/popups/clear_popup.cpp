/*
 * Shows a won level and pays for the star box that it fills. On entry the leftovers of the last
 * showing are reset, the new stars are booked and a full box is paid at once; the routines
 * afterwards play out what is already saved. CoStarAnimation drops the stars, sends the new ones
 * to the bar and opens a full box, whose claim buttons lead to CoCoinAnimation. isCloseable locks
 * the back key and the side buttons while a reward is pending, and isShowStarBoxOpenTutorial holds
 * back Next until the guide has appeared.
 */
#include "bubble/popups/clear_popup.h"

#include "bubble/board/bubble_sprites.h"
#include "bubble/data/bubble_score.h"
#include "bubble/data/common.h"
#include "bubble/data/data_container.h"
#include "bubble/popups/tutorial_info.h"
#include "bubble/screens/director.h"
#include "bubble/screens/level_info.h"
#include "bubble/screens/openers.h"
#include "engine/core/language.h"
#include "engine/device/settings.h"
#include "platform/runtime/sound_helper.h"
#include "platform/services/wallet/wallet.h"
#include "publisher/analytics.h"
#include "ui/scene/scene.h"

namespace dawdle {

using namespace Quillora;
using PopupParts::AnyBoxLeft, PopupParts::BoxReady, PopupParts::ShakeAndHop;

namespace {

constexpr int kBoxStars = Common::STAR_COLLECT_COUNT, kBoxLevels = Common::REPEAT_REWARD_LEVEL;
constexpr int kFirstVideoLevel = 30;
constexpr float kGuideZ = -15;
constexpr const char* kVideoPlace = "StarBox";

Data::UserRecord& User() {
    return Root::Data()->userdata.record();
}

const PopupSample sample(
    "ClearPopup", [] { return ClearPopupParam{LevelInfo::ByNumber(6), {.score = 12340, .star = 3}, true, false, 0}; },
    6);

} // namespace

void ClearPopupHandler::OnEnterPopup(const std::any& param) {
    EnterResult(NqGameAnalytics::GameWin);
    // Kills the old shake as well, so that SetLevelClearBox can start a new one.
    RestBox();
    challengeSeq.Kill();
    run = std::any_cast<ClearPopupParam>(param);
    levelNumber->SetText(InLanguage("Level {}", "关卡 {}", run.level->levelNumber + 1));
    score->SetText(BubbleScore::Format(run.scoreInfo.score));
    // Read before CountStarsIntoBox pays, so the display starts from the old sum and CountCoinsUp
    // has something to add.
    ShowCoins();

    HideOpenBox();
    smallStarBox->SetActive(true); // the popup may have been left while the box stood open
    for (const auto& star : stars) star->object->SetActive(false);
    for (const auto& coin : coins) coin->SetActive(false);
    for (const auto& star : collectiongStars) star->SetActive(false);
    starParticle->Stop();
    isClaim = isShowStarBoxOpenTutorial = guideShown = false;

    clearLevelCount = GetClearLevelCount();
    // Must come before CountStarsIntoBox, which overwrites useStarCount: the bar starts at the old
    // level and the flying stars fill it.
    ShowBoxProgress(User().useStarCount % kBoxStars);
    CountStarsIntoBox();
    SetLevelClearBox();
    StartRoutine(CoStarAnimation());
    SetDailyChallenge();
}

void ClearPopupHandler::OnLeavePopup() {
    PopupFrame::OnLeavePopup();
    // Stops what ShakeAndHop and BobArrow started; the next entry starts the shakes afresh if they
    // are due.
    shakeSeq.Kill();
    challengeSeq.Kill();
    Tween::KillOf(arrowImg);
}

void ClearPopupHandler::OnEscape() {
    if (isCloseable && !starBoxOpenTutorial->ActiveSelf()) Close(ClearType::Close);
}

void ClearPopupHandler::OnClickNext() {
    isCloseable = true;
    // ShowStarBoxTutorial2 clears this flag, so a click on Next does not close the popup while the
    // guide is still due.
    if (isShowStarBoxOpenTutorial) return;
    Log::Info("下一关按钮");
    ClickAndClose(ClearType::Next);
}

void ClearPopupHandler::OnClickClose() {
    isCloseable = true;
    Log::Info("isCloseable  :True");
    ClickAndClose(ClearType::Close);
}

void ClearPopupHandler::OnClickHome() {
    // First, so that the opener unlocks what follows but does not start it.
    Director::ReturnToBox();
    Close(ClearType::Next);
}

void ClearPopupHandler::OnClickClaim() {
    // The coins were paid in CountStarsIntoBox. The click only starts their flight, and isClaim
    // swallows further clicks until that ends.
    if (isClaim) return;
    isCloseable = false;
    Click();
    StartCoinFlight();
}

void ClearPopupHandler::OnClickDoubleReward() {
    if (isClaim) return;
    isCloseable = false;
    Click();
    PlayVideo(kVideoPlace, [this](Video end) {
        if (end == Video::Watched) {
            // One share is already paid, so two more make three: for 10 coins the video adds 20
            // and the text reads 30. After any other end of the video the flight still runs for
            // the first 10.
            rewardCoinText->SetText(std::to_string(rewardCoin * 3));
            Wallet::Gain("coin", rewardCoin * 2, "clear");
            Wallet::Save();
        }
        StartCoinFlight();
    });
}

void ClearPopupHandler::OnClickLevelClearBox() {
    if (!isCloseable) return;
    PopupParts::OpenLevelClearBox([this] {
        // Claiming a box changes which one comes next, and the guide, if it is open, has to go.
        SetLevelClearBox();
        ShowCoins();
        isCloseable = true;
    });
}

void ClearPopupHandler::OnClickDailyChallenge() {
    if (!isCloseable) return;
    const bool isReached = dailyChallengeOpen->ActiveSelf();
    Scene::ShowPopup(
        "DailyChallengePopup", DailyChallengeParam{.ok = !isReached}, [this, isReached](const std::any& result) {
            // isReached is noted at the click and tested before the cast, as any_cast throws on a
            // result of another type.
            if (isReached && std::any_cast<CHALLENGEPOPUP_RESULT>(result) == CHALLENGEPOPUP_RESULT::CLAIM) {
                dailyChallenge->SetActive(false);
            }
        });
}

void ClearPopupHandler::OnClickStarBox() {
    if (isCloseable) Scene::ShowPopup("StarBoxPopup");
}

void ClearPopupHandler::ShowStarBoxTutorial() {
    const TutorialInfo::Tutorial* row = TutorialInfo::GetTutorial(1, 10);
    // The tutorial is optional but the unlock below is not: CountStarsIntoBox can leave the popup
    // locked after level kBoxLevels.
    if (row && !run.isEdit) Scene::ShowPopup("TutorialPopup", TutorialParam{row, cam, {starBox}});
    isCloseable = true;
}

int ClearPopupHandler::GetClearLevelCount() {
    return LevelInfo::GetClearLevelCount();
}

/// A full box is paid here, so that leaving early loses nothing.
void ClearPopupHandler::CountStarsIntoBox() {
    isBoxFull = false;
    isCloseable = true;
    if (run.addedStarCount == 0) return;

    // Both are read before useStarCount is overwritten. Say a box holds 20: with 18 booked and 3
    // added, total is 21. As 18 + 3 passes 20, the box is full, 1 star is left over and
    // useStarCount becomes 21.
    const int total = Root::Data()->StarCount(), inBox = User().useStarCount % kBoxStars;
    const bool overflows = inBox + run.addedStarCount >= kBoxStars;
    isBoxFull = overflows || total % kBoxStars == 0 || total - inBox == kBoxStars;
    remainder = overflows ? (inBox + run.addedStarCount) % kBoxStars : total % kBoxStars;
    User().useStarCount = total;
    Root::Data()->userdata.SaveContext();
    if (run.isEdit || !isBoxFull) {
        isCloseable = run.level->levelNumber + 1 != kBoxLevels;
        return;
    }
    isCloseable = false;
    const int box = total / kBoxStars;
    // The box number is the index, so box 1 pays 5 and box 4 pays 15; from box 5 on the table has
    // run out and the reward is drawn.
    rewardCoin = box < std::ssize(starBoxReward) ? starBoxReward[box]
                                                 : PopupParts::DrawReward(starBoxRandomRange, starBoxRandomReward);
    Wallet::Gain("coin", rewardCoin, "clear");
    Wallet::Save();
}

void ClearPopupHandler::ShowBoxProgress(int starCount) {
    // A running tween would overwrite the value set below. barGoal is set along with it, since
    // CoCollectStar adds to it.
    Tween::KillOf(progress);
    progress->Percent = barGoal = 100.f * starCount / kBoxStars;
    progressText->SetText(fmt::format("{}/{}", starCount, kBoxStars));
}

void ClearPopupHandler::ShowCoins() const {
    coinText->SetText(BubbleScore::Format(Wallet::GetItemCount("coin")));
}

void ClearPopupHandler::HideOpenBox() const {
    for (const auto& part : {btnDoubleReward, btnClaim, btnClaim2, rewardBoxObj, bg, top}) part->SetActive(false);
}

void ClearPopupHandler::RestBox() {
    // A killed shake can stop midway, so the rest pose is set by hand.
    shakeSeq.Kill();
    starBox->SetLocalEuler(Vec3(0));
    starBox->SetLocalPosition({0.02f, -0.09f, 0});
}

void ClearPopupHandler::SetLevelClearBox() {
    // Takes back the raised box and the guide of ShowStarBoxTutorial2.
    aniStarBox->object->SetLocalZ(3);
    starBoxOpenTutorial->SetActive(false);
    const bool isReady = BoxReady();
    levelClearBox->SetActive(AnyBoxLeft());
    starBoxOpen->SetActive(isReady);
    if (!isReady) {
        aniStarBox->StopAnimation();
        starText->SetText(InLanguage("Level {}", "关卡 {}", PopupParts::NextBoxLevel()));
        return RestBox();
    }
    // Due once per showing: guideShown keeps the refresh after a claimed box from raising the flag
    // again.
    if (run.isFirstClear && clearLevelCount == kBoxLevels && !guideShown) isShowStarBoxOpenTutorial = true;
    aniStarBox->StartAnimation();
    if (!shakeSeq) shakeSeq = ShakeAndHop(starBox);
}

void ClearPopupHandler::SetDailyChallenge() {
    const bool isOn = Director::IsDailyChallengeTime() && Director::IsCountingDailyChallenge() &&
                      !Director::GetDailyChallengeReward();
    const int day = Director::Weekday(), target = Common::CHALLENGE_TARGET[day];
    const int reach = Settings::GetInt(Director::kChallengeReachKey);
    // A stored reach counts only while the challenge is on, so an old value can't light the mark.
    const bool isReached = isOn && reach >= target;
    dailyChallenge->SetActive(isOn);
    dailyChallengeOpen->SetActive(isReached);
    if (isOn) dailyChallengeIcon->image = BubbleSprites::Get(Common::CHALLENGE_ICON_SPRITE[day]);
    if (isReached) {
        aniChallenge->StartAnimation();
        if (!challengeSeq) challengeSeq = ShakeAndHop(dailyChallengeIcon->object);
        return;
    }
    aniChallenge->StopAnimation();
    challengeSeq.Kill();
    dailyChallengeCount->SetText(fmt::format("{}/{}", reach, target));
    dailyChallengeProgress->Percent = 100.f * reach / target;
}

void ClearPopupHandler::ShowStarBoxTutorial2() {
    // Reads and clears the flag in one step, which frees Next and keeps a second call from showing
    // the guide again.
    if (!std::exchange(isShowStarBoxOpenTutorial, false)) return;
    guideShown = isCloseable = true;
    const Ref<Object> box = aniStarBox->object;
    box->SetLocalZ(kGuideZ);
    starBoxOpenTutorial->SetActive(true);
    starBoxOpenTutorial->SetLocalPosition(box->LocalPosition());
    arrow->SetPosition({Vec2(box->Position()), -10});
    PopupParts::BobArrow(arrowImg);
}

Routine ClearPopupHandler::CoStarAnimation() {
    // Capped at the number of star slots, because it bounds the indices used below.
    const int won = std::min<int>(run.scoreInfo.star, stars.size());
    co_await Seconds(0.4);
    for (int i = 0; i < won; ++i) co_await CoDropStar(i);
    if (run.addedStarCount > 0) {
        co_await Seconds(0.3);
        // The new stars are the last ones: 3 won with 1 added sends only index 2, and more added
        // than won starts at 0.
        for (int i = std::max(won - run.addedStarCount, 0); i < won; ++i) co_await CoCollectStar(i);
        // useStarCount already includes the stars past a full box, so a full box is written as
        // full until it opens.
        progressText->SetText(fmt::format("{}/{}", isBoxFull ? kBoxStars : User().useStarCount % kBoxStars, kBoxStars));
        co_await Seconds(0.2);
    }
    // With a full box the guide has to wait for CoCoinAnimation, which runs once the reward is
    // claimed.
    if (!isBoxFull) {
        ShowStarBoxTutorial2();
    } else if (!run.isEdit) {
        co_await CoOpenStarBox();
    }
}

Routine ClearPopupHandler::CoDropStar(int index) {
    const Ref<Object> star = stars[index]->object;
    Tween::KillOf(star);
    star->SetLocalPosition({index - 1, 12, -2});
    star->SetLocalScale(Vec3(5));
    stars[index]->color = kWhite;
    star->SetActive(true);
    Tween::LocalMove(star, {-0.05f, -0.04f, -2}, 0.12f);
    Tween::Scale(star, 0.8f, 0.12f);
    QZSoundHelper::Play(fmt::format("clear_star{}", index + 1));
    co_await Seconds(0.12);
    Tween::Scale(star, 1, 0.05f);
    particle1[index]->Play();
    particle2[index]->Play();
    co_await Seconds(0.1);
}

Routine ClearPopupHandler::CoCollectStar(int index) {
    const Ref<Object> star = stars[index]->object;
    collectiongStars[index]->SetActive(true);
    Tween::LocalMove(star, {-0.05f, 0.08f, -5}, 0.2f);
    Tween::Scale(star, 1.1f, 0.2f);
    co_await Seconds(0.2);
    Tween::Scale(star, 0.2f, 0.2f);
    Tween::Move(star, progressStarPosition->Position(), 0.2f);
    co_await Seconds(0.2);
    starParticle->Play();
    QZSoundHelper::Play("clear_boxstar");
    // The next star arrives 0.4 s later, before this 0.6 s tween ends, so the goal is added up
    // apart from the bar's current value.
    barGoal += 100.f / kBoxStars;
    Tween::Field(progress, progress->Percent, barGoal, 0.6f);
}

Routine ClearPopupHandler::CoOpenStarBox() {
    for (const auto& part : {top, rewardBoxObj, bg}) part->SetActive(true);
    smallStarBox->SetActive(false);
    rewardbox->Play("open");
    QZSoundHelper::Play("clear_gift");
    co_await Seconds(0.1);
    rewardText->SetText(std::to_string(rewardCoin));
    co_await Seconds(1);
    // Levels are shown as levelNumber + 1, so level 30 has the number 29. With a video on offer,
    // the plain claim button follows a second later.
    if (run.level->levelNumber + 1 >= kFirstVideoLevel && OfferVideo(kVideoPlace)) {
        btnDoubleReward->SetActive(true);
        co_await Seconds(1);
        btnClaim->SetActive(true);
    } else {
        btnClaim2->SetActive(true);
    }
    // The opened box keeps only what was left over: 1 star in a box of 20 would put the bar at 5
    // percent.
    ShowBoxProgress(remainder);
    isBoxFull = false;
}

void ClearPopupHandler::StartCoinFlight() {
    StartRoutine(CoCoinAnimation(), "CoCoinAnimation");
}

Routine ClearPopupHandler::CoCoinAnimation() {
    isClaim = true;
    co_await Seconds(0.1);
    StartRoutine(PopupParts::CountCoinsUp(coinText));
    coins.front()->Parent()->SetLocalPosition({0.03f, 6.13f, -4});
    co_await PopupParts::FlyCoins(coins, topCoinIcon);
    co_await Seconds(0.2);
    HideOpenBox();
    const int box = User().useStarCount / kBoxStars;
    const bool isReviewMoment = (box == 2 || box == 4) && !User().isOpendReview;
    if (!isReviewMoment) ShowStarBoxTutorial2();
    smallStarBox->SetActive(true);
    isCloseable = true;
    isClaim = false;
}

REGISTER_COMPONENT(ClearPopupHandler, cam, levelNumber, score, stars, particle1, particle2, collectiongStars, progress,
                   progressText, rewardText, rewardCoinText, coinText, progressStarPosition, smallStarBox, rewardBoxObj,
                   bg, top, topCoinIcon, starParticle, rewardbox, coins, btnDoubleReward, btnClaim, btnClaim2,
                   levelClearBox, starBox, starBoxOpen, starText, aniStarBox, starBoxOpenTutorial, arrow, arrowImg,
                   dailyChallenge, dailyChallengeOpen, dailyChallengeIcon, dailyChallengeCount, dailyChallengeProgress,
                   aniChallenge, OnClickNext, OnClickClose, OnClickHome, OnClickClaim, OnClickDoubleReward,
                   OnClickLevelClearBox, OnClickDailyChallenge, OnClickStarBox, ShowStarBoxTutorial);

} // namespace dawdle
