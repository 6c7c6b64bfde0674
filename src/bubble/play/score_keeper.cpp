/*
 * Keeps the score of the run in the shared `ScoreState` and mirrors it to whichever score displays
 * the HUD has. During a turn, pops gather in `matchBubbles`, `popScore` and the list of positions,
 * and reports made by `Collect` pay their points through `Credit`. `SetPopCombo` and
 * `SetDropCombo` then turn the gathered sums into bonuses, so they belong after the counting and
 * before the next `InitComboScore`, which empties the sums.
 */
#include "bubble/play/score_keeper.h"

#include <algorithm>

#include "bubble/board/floating_numbers.h"
#include "bubble/board/match_search.h"
#include "bubble/data/bubble_score.h"
#include "bubble/play/boosters.h"
#include "engine/core/language.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/sound_helper.h"

namespace dawdle::puzzle {
namespace {

constexpr int kBigTurn = 15, kHugeTurn = 30;

// One index serves both lists, so they must stay equally long and in the same order.
std::string RandomPraise() {
    static constexpr std::array kChinese{"好！", "棒极了！", "酷！", "漂亮！", "帅呆了！", "完美！"};
    static constexpr std::array kEnglish{"Good!", "Great!", "Cool!", "Nice!", "Awesome!", "Perfect!"};
    const int pick = RandomIndex(kChinese);
    return InLanguage(kEnglish[pick], kChinese[pick]);
}

} // namespace

void GiveBack(Ref<BubbleHandler> bubble, const char* who) {
    if (bubble) {
        QZPool::Abandon(bubble->object);
    } else {
        Debugger::Assert(false, fmt::format("{} handler == null", who));
    }
}

void ScoreKeeper::Reset() {
    tally.scoreInfo = {};
    if (hud.scoreText) hud.scoreText->SetText(BubbleScore::Format(0));
    if (hud.scoreProgress) hud.scoreProgress->Init(host.currentLevel->boardCondition.starScore);
    HidePraise();
}

// The total and the two combo streaks stay, since a streak runs over several turns.
void ScoreKeeper::InitComboScore() {
    ScoreInfo& info = tally.scoreInfo;
    info.popScore = info.dropScore = 0;
    info.popComboPositions.clear();
    info.dropComboPositions.clear();
    info.matchBubbles.clear();
}

void ScoreKeeper::Credit(int points) {
    tally.scoreInfo.score += points;
    if (hud.scoreText) hud.scoreText->SetText(BubbleScore::Format(tally.scoreInfo.score));
    if (hud.scoreProgress) hud.scoreProgress->SetProgress(tally.scoreInfo);
}

bool ScoreKeeper::AwaitPop(Ref<BubbleHandler> bubble) {
    const bool isNew = !Contains(tally.scoreInfo.matchBubbles, bubble);
    if (isNew) tally.scoreInfo.matchBubbles.push_back(bubble);
    return isNew;
}

// A bubble that the turn already awaits, even through `AwaitPop` alone, adds nothing here, so no
// pop is counted twice.
void ScoreKeeper::CountPop(Ref<BubbleHandler> bubble) {
    if (!AwaitPop(bubble)) return;
    tally.scoreInfo.popScore += bubble->GetPopScore();
    tally.scoreInfo.popComboPositions.push_back(bubble->object->Position());
}

void ScoreKeeper::StopAwaiting(Ref<BubbleHandler> bubble) {
    std::erase(tally.scoreInfo.matchBubbles, bubble);
}

// The bubble goes back last, once nothing here needs it. The report keeps `this` and the bare
// `who` pointer, so both must outlive it.
BubbleReport ScoreKeeper::Collect(const char* who) {
    return [this, who](Ref<BubbleHandler> bubble, int points) {
        StopAwaiting(bubble);
        Credit(points);
        GiveBack(bubble, who);
    };
}

// A turn without pop points breaks the streak to -1. From there, scoring turns give 0, 1, 2 and so
// on up to the cap, and the bonus starts at 1, the second such turn.
void ScoreKeeper::SetPopCombo() {
    ScoreInfo& info = tally.scoreInfo;
    info.popCombo = info.popScore > 0 ? std::min(info.popCombo + 1, Boosters::boosterComboCount) : -1;
    if (info.popCombo < 1) return;
    host.StartRoutine(CoComboAnimation(info.popScore * info.popComboMultiple[info.popCombo],
                                       GetComboPosition(info.popComboPositions)));
}

// Without pops the streak breaks; with pops but no drops it is kept and pays nothing. With both it
// rises, and from -1 it already pays at index 0, unlike the pop combo.
void ScoreKeeper::SetDropCombo() {
    ScoreInfo& info = tally.scoreInfo;
    if (info.popScore <= 0) info.dropCombo = -1;
    if (info.popScore <= 0 || info.dropScore <= 0) return;
    info.dropCombo = std::min<int>(info.dropCombo + 1, info.dropComboMultiple.size() - 1);
    host.StartRoutine(CoComboAnimation(info.dropScore * info.dropComboMultiple[info.dropCombo],
                                       GetComboPosition(info.dropComboPositions)));
}

// Takes the middle of the extremes, not the average: (-1, 2) and (3, 0) give (1, -1.5).
Vec3 ScoreKeeper::GetComboPosition(const std::vector<Vec3>& positions) {
    Vec3 low(999), high(-999);
    for (const Vec3& position : positions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    return {(low.x + high.x) / 2, low.y - 1.5f, 0};
}

Routine ScoreKeeper::CoComboAnimation(int bonus, Vec3 position) {
    co_await NextFrame();
    const std::string praise = RandomPraise();
    // Its words are wider than a bubble, and would be cut off beside a wall.
    constexpr float kHalfWidth = 1.3f;
    // With walls at -5 and 5, the centre stays within -3.7 and 3.7.
    position.x = Clamp(position.x, stage.minX + kHalfWidth, stage.maxX - kHalfWidth);
    const auto label = TakeBubbleEffect<BubbleComboScoreHandler>("BubbleComboScore", host.object->Parent(),
                                                                 position + BubbleLift::kTopmost);
    if (label) label->SetData(fmt::format("{}\n{}", bonus, praise));
    Credit(bonus);
}

void ScoreKeeper::AnimationGoodJob(int popNDropCount) {
    if (popNDropCount < kBigTurn) return;
    const bool isHuge = popNDropCount >= kHugeTurn;
    // One banner at a time, each from its start and for its full time.
    HidePraise();
    (isHuge ? stage.goodjob2 : stage.goodjob1)->SetActive(true);
    QZSoundHelper::Play(isHuge ? "play_30bubbles" : "play_15bubbles");
    // The earlier timer has to go: a banner raised two seconds after another would otherwise be
    // hidden after one.
    host.StopRoutine("CoInactiveGoodjob");
    host.StartRoutine(CoInactiveGoodjob(), "CoInactiveGoodjob");
}

Routine ScoreKeeper::CoInactiveGoodjob() {
    co_await Seconds(3);
    HidePraise();
}

// Needs both banners in the stage, as they are used without a check.
void ScoreKeeper::HidePraise() {
    stage.goodjob1->SetActive(false);
    stage.goodjob2->SetActive(false);
}

} // namespace dawdle::puzzle
