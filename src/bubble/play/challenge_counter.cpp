/*
 * Collects points for the challenge of the weekday in DirectorState. Points wait in challengeCount
 * until ShowGain writes them on the badge and moves them to totalChallengeCount. Bubbles are
 * counted one at a time during play and shown later by ShowDailyChallengeBubble, while the other
 * challenges count and show in one step.
 */
#include "bubble/play/challenge_counter.h"

#include <optional>
#include <utility>

#include "bubble/board/bubble_sprites.h"
#include "bubble/play/director_state.h"

namespace dawdle::puzzle {
namespace {

using Common::CHALLENGE_NAME;

constexpr Vec3 kBadgeOutOfView{13.88f, -2.5f, -2};

bool IsOpen() {
    // Tested before the call, since calling an empty std::function throws.
    return DirectorState::isChallengeOpen && DirectorState::isChallengeOpen();
}

// Relies on the enum's values following the weekdays from Sunday as 0.
CHALLENGE_NAME Today() {
    return CHALLENGE_NAME{DirectorState::Weekday()};
}

std::optional<BubbleColor> TodaysColor() {
    switch (Today()) {
        case CHALLENGE_NAME::Green:
            return BubbleColor::Green;
        case CHALLENGE_NAME::Red:
            return BubbleColor::Red;
        case CHALLENGE_NAME::Blue:
            return BubbleColor::Blue;
        case CHALLENGE_NAME::Yellow:
            return BubbleColor::Yellow;
        default:
            return {};
    }
}

} // namespace

void ChallengeCounter::CountBubbleChallenge(const BubbleHandler& popBubbles) {
    // An empty optional equals no colour, so days with another challenge count nothing. Whether
    // the level was cleared before is not asked here but in ShowDailyChallengeBubble.
    if (IsOpen() && TodaysColor() == BubbleColor{popBubbles.bubbleInfo.c}) ++DirectorState::challengeCount;
}

void ChallengeCounter::Reset() {
    DirectorState::challengeCount = 0;
    // Also ends a slide left from before. The count is already zero, so the label reads "+0"; the
    // total is kept.
    PutBadgeBack();
    ShowCount();
    if (hud.dailyChallengeIcon) {
        hud.dailyChallengeIcon->image = BubbleSprites::Get(Common::CHALLENGE_ICON_SPRITE[DirectorState::Weekday()]);
    }
    // A handler already in place is kept. This one captures the counter, which must still exist
    // when it is called.
    if (hud.scoreProgress && !hud.scoreProgress->OnThreeStar)
        hud.scoreProgress->OnThreeStar = [this] { ShowThreeStar(); };
}

bool ChallengeCounter::Counts() const {
    // Read anew at each call, so a gain has to be shown before the level's record is marked as
    // cleared.
    return IsOpen() && !host.currentLevel->record().isClear;
}

bool ChallengeCounter::CountsFor(CHALLENGE_NAME challenge) const {
    return Today() == challenge && Counts();
}

void ChallengeCounter::ShowDailyChallengeBubble() {
    if (DirectorState::challengeCount != 0 && DirectorState::IsBubbleMission() && Counts()) ShowGain();
}

void ChallengeCounter::ShowThreeStar() {
    if (!CountsFor(CHALLENGE_NAME::Star3)) return;
    ++DirectorState::challengeCount;
    // In FINAL the gain is still added to the total, but the badge stays where it is.
    ShowGain(host.State() != GAMESTATE::FINAL);
}

void ChallengeCounter::ShowDailyChallengeMove(int count) {
    if (count == 0 || !CountsFor(CHALLENGE_NAME::Remain)) return;
    // Set, not added: the argument is the whole gain.
    DirectorState::challengeCount = count;
    ShowGain();
}

void ChallengeCounter::ShowFirstAttempt() {
    if (!CountsFor(CHALLENGE_NAME::FirstClear) || !host.currentLevel->record().isFirstAttempt) return;
    ++DirectorState::challengeCount;
    ShowGain();
}

void ChallengeCounter::ShowGain(bool slides) {
    // The label has to be written before the count is emptied. With 3 waiting and a total of 5 it
    // shows "+3", then the total is 8 and the count 0.
    ShowCount();
    DirectorState::totalChallengeCount += std::exchange(DirectorState::challengeCount, 0);
    if (!slides || !hud.dailyChallenge) return;
    PutBadgeBack();
    // In from x 13.88 to 3.88 in 0.5 s, at rest until 0.8 s, and out of view again at 1.3 s.
    slide = Tween::Sequence(&host)
                .Append(Tween::LocalMoveX(hud.dailyChallenge, kBadgeOutOfView.x - 10, 0.5f))
                .Insert(0.8f, Tween::LocalMoveX(hud.dailyChallenge, kBadgeOutOfView.x, 0.5f));
}

void ChallengeCounter::ShowCount() const {
    if (hud.dailyChallengeCount) hud.dailyChallengeCount->SetText(fmt::format("+{}", DirectorState::challengeCount));
}

void ChallengeCounter::PutBadgeBack() {
    slide.Kill();
    if (hud.dailyChallenge) hud.dailyChallenge->SetLocalPosition(kBadgeOutOfView);
}

} // namespace dawdle::puzzle
