#include "bubble/play/score_keeper.h"

#include <algorithm>

#include "bubble/board/floating_numbers.h"
#include "bubble/data/bubble_score.h"
#include "bubble/play/boosters.h"
#include "engine/core/language.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/sound_helper.h"

namespace dawdle::puzzle {
namespace {

constexpr int kBigTurn = 15, kHugeTurn = 30;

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
    pc.scoreInfo = {};
    if (pc.scoreText) pc.scoreText->SetText(BubbleScore::Format(0));
    if (pc.scoreProgress) pc.scoreProgress->Init(pc.currentLevel->boardCondition.starScore);
    HidePraise();
}

void ScoreKeeper::InitComboScore() {
    ScoreInfo& info = pc.scoreInfo;
    info.popScore = info.dropScore = 0;
    info.popComboPositions.clear();
    info.dropComboPositions.clear();
    info.matchBubbles.clear();
}

void ScoreKeeper::Credit(int points) {
    pc.scoreInfo.score += points;
    if (pc.scoreText) pc.scoreText->SetText(BubbleScore::Format(pc.scoreInfo.score));
    if (pc.scoreProgress) pc.scoreProgress->SetProgress(pc.scoreInfo);
}

bool ScoreKeeper::AwaitPop(Ref<BubbleHandler> bubble) {
    const bool isNew = !Contains(pc.scoreInfo.matchBubbles, bubble);
    if (isNew) pc.scoreInfo.matchBubbles.push_back(bubble);
    return isNew;
}

void ScoreKeeper::CountPop(Ref<BubbleHandler> bubble) {
    if (!AwaitPop(bubble)) return;
    pc.scoreInfo.popScore += bubble->GetPopScore();
    pc.scoreInfo.popComboPositions.push_back(bubble->object->Position());
}

void ScoreKeeper::StopAwaiting(Ref<BubbleHandler> bubble) {
    std::erase(pc.scoreInfo.matchBubbles, bubble);
}

BubbleReport ScoreKeeper::Collect(const char* who) {
    return [this, who](Ref<BubbleHandler> bubble, int points) {
        StopAwaiting(bubble);
        Credit(points);
        GiveBack(bubble, who);
    };
}

void ScoreKeeper::SetPopCombo() {
    ScoreInfo& info = pc.scoreInfo;
    info.popCombo = info.popScore > 0 ? std::min(info.popCombo + 1, Boosters::boosterComboCount) : -1;
    if (info.popCombo < 1) return;
    pc.StartRoutine(CoComboAnimation(info.popScore * info.popComboMultiple[info.popCombo],
                                     GetComboPosition(info.popComboPositions)));
}

void ScoreKeeper::SetDropCombo() {
    ScoreInfo& info = pc.scoreInfo;
    if (info.popScore <= 0) info.dropCombo = -1;
    if (info.popScore <= 0 || info.dropScore <= 0) return;
    info.dropCombo = std::min<int>(info.dropCombo + 1, info.dropComboMultiple.size() - 1);
    pc.StartRoutine(CoComboAnimation(info.dropScore * info.dropComboMultiple[info.dropCombo],
                                     GetComboPosition(info.dropComboPositions)));
}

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
    position.x = Clamp(position.x, pc.minX + kHalfWidth, pc.maxX - kHalfWidth);
    const auto label = TakeBubbleEffect<BubbleComboScoreHandler>("BubbleComboScore", pc.object->Parent(),
                                                                 position + BubbleLift::kTopmost);
    if (label) label->SetData(fmt::format("{}\n{}", bonus, praise));
    Credit(bonus);
}

void ScoreKeeper::AnimationGoodJob(int popNDropCount) {
    if (popNDropCount < kBigTurn) return;
    const bool isHuge = popNDropCount >= kHugeTurn;
    // One banner at a time, each from its start and for its full time.
    HidePraise();
    (isHuge ? pc.goodjob2 : pc.goodjob1)->SetActive(true);
    QZSoundHelper::Play(isHuge ? "play_30bubbles" : "play_15bubbles");
    pc.StopRoutine("CoInactiveGoodjob");
    pc.StartRoutine(CoInactiveGoodjob(), "CoInactiveGoodjob");
}

Routine ScoreKeeper::CoInactiveGoodjob() {
    co_await Seconds(3);
    HidePraise();
}

void ScoreKeeper::HidePraise() {
    pc.goodjob1->SetActive(false);
    pc.goodjob2->SetActive(false);
}

} // namespace dawdle::puzzle
