/*
 * Runs the end of a level, won or lost. A win waits for the callback of onPuzzleClearStart, then a
 * routine drops the board, sends off the remaining moves and waits for the animations. Skip cuts
 * this short and credits the points at once. Both ways finish in EndGame, which sets ended; Reset
 * must clear it before another win can play.
 */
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
    guide.Hide();
    // Kept because the bonus time counts remainCount down to zero.
    clearRemainCount = level.remainCount;
    challenge.ShowDailyChallengeMove(level.remainCount);
    challenge.ShowFirstAttempt();
    reports.onPuzzleClearStart([controller = Ref(&host), this] {
        // The screen may have been left, or another level loaded, in the meantime.
        if (!controller || !host.ActiveAndEnabled() || host.State() != GAMESTATE::FINAL || ended) return;
        host.StartRoutine(CoClearAnimation(), kClearRoutine);
    });
}

Routine LevelEnd::CoClearAnimation() {
    constexpr float kInterval = 0.1f;
    reports.onClearAnimation();
    co_await Seconds(kInterval + dropRules.DropEverything());
    // The queue has to be back before the loop, since SendOffMove takes its bubbles from there
    // first.
    if (items.Item()) items.PutAway();
    while (level.remainCount > 0) {
        SendOffMove();
        co_await Seconds(kInterval);
    }
    co_await WaitUntil([this] { return clearCoroutines.Empty() && dropRules.dropCoroutines.Empty(); });
    EndGame();
}

void LevelEnd::SendOffMove() {
    auto bubble = queue.TakeFirst();
    if (!bubble) {
        const auto& colors = host.currentLevel->boardCondition.color;
        bubble = BubbleHandler::Take(host.object, {.c = colors.empty() ? 0 : RandomItem(colors)});
        bubble->object->SetPosition(stage.nextPosition->Position());
    }
    bubble->object->SetParent(host.object);
    bubble->object->SetLocalScale(Vec3(Coordinate::sizeX));
    bubble->object->SetActive(true);
    bubble->SetRole("clearbubble");
    // This count-down is what ends the loop in CoClearAnimation.
    reports.onClearRemainCount(--level.remainCount);
    clearCoroutines.Add(bubble, host.StartRoutine(bubble->CoClearAnimation(scoreKeeper.Collect("CoClearAnimation"))));
}

void LevelEnd::Skip() {
    if (ended) return;
    // The routine is stopped before counting, so it can send off no further move.
    host.StopRoutine(kClearRoutine);
    // With 3 bubbles under way and 4 moves not yet sent, 7 moves are paid.
    const int moves = static_cast<int>(clearCoroutines.Cut().size()) + std::exchange(level.remainCount, 0);
    int points = moves * BubbleHandler::kLeftOverScore;
    for (const auto& falling : dropRules.dropCoroutines.Cut()) points += falling->dropScore;
    scoreKeeper.Credit(points);
    reports.onClearRemainCount(0);
    EndGame();
}

void LevelEnd::EndGame() {
    ended = true;
    // A copy, since a listener may load the next level.
    reports.onPuzzleClear(ScoreInfo(tally.scoreInfo));
}

void LevelEnd::ExecuteFail() {
    guide.Hide();
    // With moves left the level is not lost, and only the guide has been hidden.
    if (level.remainCount > 0) return;
    Log::Info("Game Over !!!");
    host.SetState(GAMESTATE::OVER);
    host.StartRoutine(CoFail());
}

Routine LevelEnd::CoFail() {
    co_await Seconds(0.5);
    reports.onPuzzleFail();
}

} // namespace dawdle::puzzle
