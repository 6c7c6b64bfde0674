#include "bubble/play/level_end.h"

#include <utility>

#include "bubble/play/challenge_counter.h"
#include "bubble/play/drop_rules.h"
#include "bubble/play/guide.h"
#include "bubble/play/item_shooter.h"
#include "bubble/play/score_keeper.h"
#include "bubble/play/shooter_queue.h"

namespace dawdle::puzzle {
namespace {
constexpr std::string_view kClearRoutine = "CoClearAnimation";
}

void LevelEnd::ExecuteBonusTime() {
    pc.guide->Hide();
    clearRemainCount = pc.remainCount;
    pc.challenge->ShowDailyChallengeMove(pc.remainCount);
    pc.challenge->ShowFirstAttempt();
    pc.onPuzzleClearStart([controller = Ref(&pc), this] {
        // The screen may have been left, or another level loaded, in the meantime.
        if (!controller || !pc.ActiveAndEnabled() || pc.State() != GAMESTATE::FINAL || ended) return;
        pc.StartRoutine(CoClearAnimation(), kClearRoutine);
    });
}

Routine LevelEnd::CoClearAnimation() {
    constexpr float kInterval = 0.1f;
    pc.onClearAnimation();
    co_await Seconds(kInterval + pc.dropRules->DropEverything());
    if (pc.items->Item()) pc.items->PutAway();
    while (pc.remainCount > 0) {
        SendOffMove();
        co_await Seconds(kInterval);
    }
    co_await WaitUntil([this] { return clearCoroutines.Empty() && pc.dropRules->dropCoroutines.Empty(); });
    EndGame();
}

void LevelEnd::SendOffMove() {
    auto bubble = pc.queue->TakeFirst();
    if (!bubble) {
        const auto& colors = pc.currentLevel->boardCondition.color;
        bubble = BubbleHandler::Take(pc.object, {.c = colors.empty() ? 0 : RandomItem(colors)});
        bubble->object->SetPosition(pc.nextPosition->Position());
    }
    bubble->object->SetParent(pc.object);
    bubble->object->SetLocalScale(Vec3(Coordinate::sizeX));
    bubble->object->SetActive(true);
    bubble->SetRole("clearbubble");
    pc.onClearRemainCount(--pc.remainCount);
    clearCoroutines.Add(bubble, pc.StartRoutine(bubble->CoClearAnimation(pc.scoreKeeper->Collect("CoClearAnimation"))));
}

void LevelEnd::Skip() {
    if (ended) return;
    pc.StopRoutine(kClearRoutine);
    const int moves = static_cast<int>(clearCoroutines.Cut().size()) + std::exchange(pc.remainCount, 0);
    int points = moves * BubbleHandler::kLeftOverScore;
    for (const auto& falling : pc.dropRules->dropCoroutines.Cut()) points += falling->dropScore;
    pc.scoreKeeper->Credit(points);
    pc.onClearRemainCount(0);
    EndGame();
}

void LevelEnd::EndGame() {
    ended = true;
    // A copy, since a listener may load the next level.
    pc.onPuzzleClear(ScoreInfo(pc.scoreInfo));
}

void LevelEnd::ExecuteFail() {
    pc.guide->Hide();
    if (pc.remainCount > 0) return;
    Log::Info("Game Over !!!");
    pc.SetState(GAMESTATE::OVER);
    pc.StartRoutine(CoFail());
}

Routine LevelEnd::CoFail() {
    co_await Seconds(0.5);
    pc.onPuzzleFail();
}

} // namespace dawdle::puzzle
