/*
 * Holds up to four waiting bubbles in `slots` and deals new ones, first from the level's start
 * colours and then at random from colours on the lowest rows. A move reassigns the slots first and
 * then glides each bubble to the anchor of the slot it now has, while `HoldInput` marks the queue
 * as busy. `Show` then matches what is visible to the moves left. While an item is in the shooter
 * the queue stands aside, so `Wire` must be called before the methods that ask for it.
 */
#include "bubble/play/shooter_queue.h"

#include <algorithm>
#include <utility>

#include "bubble/play/item_shooter.h"
#include "platform/runtime/sound_helper.h"

namespace dawdle::puzzle {
namespace {

constexpr int calculateColorLineCount = 9; ///< how many of the lowest rows the colours come from
// Also how long input is held, so it returns as the glide ends.
constexpr float kGlideSeconds = 0.3f;
// By slot.
constexpr std::array kScales{1.f, 0.8f, 0.7f, 0.6f};
constexpr std::array kNames{"shooter", "nextShooter", "thirdShooter", "fourthShooter"};

void SetReadyEffect(const BubbleHandler& bubble, bool isActive) {
    using enum BubbleType;
    if (IsOneOf(bubble.Kind(), Rainbow, Lightning, Bomb) && bubble.etc) bubble.etc->SetActive(isActive);
    if (bubble.Kind() == Rocket && bubble.animator) bubble.animator->object->SetActive(isActive);
}

void LogColor(std::string_view what, Ref<BubbleHandler> bubble) {
    Log::Info("{} = {}", what, WriteValue(BubbleColor{bubble->bubbleInfo.c}).AsText());
}

} // namespace

void ShooterQueue::Reset() {
    hold.Kill();
    slots = {};
    colorList.clear();
    shooterBubbleCreateCount = 0;
}

Ref<BubbleHandler> ShooterQueue::MakeShooter(const Data::Bubble& info) const {
    const auto bubble = BubbleHandler::Take(stage.shooterBoard, info);
    bubble->SetRole("shooter");
    return bubble;
}

// The array follows the order of `Slot`. The position is read afresh each time, as the anchors can
// move with the board.
Vec3 ShooterQueue::Anchor(Slot slot) const {
    return std::array{stage.currentPosition, stage.nextPosition, stage.thirdPosition, stage.fourthPosition}[slot]
        ->Position();
}

std::vector<int> ShooterQueue::RemainingColors() const {
    const auto colors = stage.grid->GetRemainColor(calculateColorLineCount);
    return colors.empty() ? host.currentLevel->boardCondition.color : colors;
}

// Start colours are used in order whatever `colors` holds, and are not noted in `colorList`. With
// three of them, the opening takes two and the next new bubble the third.
int ShooterQueue::DrawColor(const std::vector<int>& colors) {
    const auto& startColor = host.currentLevel->boardCondition.startColor;
    return shooterBubbleCreateCount < std::ssize(startColor) ? startColor[shooterBubbleCreateCount++]
                                                             : DrawRandomColor(colors);
}

// An empty list gives colour 0. Recolouring draws here too, so it counts towards the last two
// colours.
int ShooterQueue::DrawRandomColor(const std::vector<int>& colors) {
    colorList.push_back(colors.empty() ? 0 : RandomItem(colors));
    if (colorList.size() > 2) colorList.erase(colorList.begin());
    return colorList.back();
}

// Overwrites the slot without pooling what was in it; a caller that replaces a bubble must pool it
// first.
void ShooterQueue::Deal(Slot slot, const std::vector<int>& colors) {
    const auto bubble = slots[slot] = MakeShooter({.c = DrawColor(colors)});
    bubble->object->SetPosition(Anchor(slot));
    bubble->object->SetLocalScale(Vec3(Coordinate::sizeX * kScales[slot]));
    LogColor(slot == kCurrent ? "initShooter" : "create nextShooter", bubble);
}

void ShooterQueue::GenerateShooter(bool startGame) {
    if (items->Item()) return items->PutAway();

    auto colors = stage.grid->GetEdgeColors(calculateColorLineCount, true);
    if (colors.empty()) colors = RemainingColors();
    if (startGame) {
        Deal(kCurrent, colors);
        Deal(kNext, colors);
    } else {
        // No colour comes three times in a row while there is another.
        const bool drawnTwice = colorList.size() == 2 && colorList[0] == colorList[1];
        // A colour may be listed more than once, so its count is compared with the whole size:
        // after two 2s, {2, 2, 5} becomes {5}, but {2, 2, 2} stays, as erasing would leave nothing
        // to draw.
        if (drawnTwice && std::ranges::count(colors, colorList[0]) < std::ssize(colors))
            std::erase(colors, colorList[0]);
        MoveUp(colors);
    }
    Show();
    CheckRemainShooter();
}

// Expects the current slot to have been emptied by `TakeFirst`, since it is overwritten. Waiting
// bubbles come before new ones: with A fired from A, B, C, D the queue becomes B, C, empty, D;
// after B it is C, D; after C it is D and a new bubble.
void ShooterQueue::MoveUp(const std::vector<int>& colors) {
    HoldInput();
    slots[kCurrent] = std::exchange(slots[kNext], {});
    if (Current()) {
        GlideBetween(kNext, kCurrent, {0.2f, 0.2f});
        LogColor("nextShooter", Current());
    } else {
        Deal(kCurrent, colors);
    }

    if (slots[kThird]) {
        slots[kNext] = std::exchange(slots[kThird], {});
        GlideBetween(kThird, kNext, {0.05f, -0.05f});
        LogColor("thirdShooter -> nextShooter", Next());
    } else if (slots[kFourth]) {
        slots[kNext] = std::exchange(slots[kFourth], {});
        Glide(kNext, Anchor(kThird));
        LogColor("fourthShooter -> nextShooter", Next());
    } else {
        Deal(kNext, colors);
        Tween::Scale(Next()->object, 0.f, 0.15f).From();
    }
}

// On the last move `Show` hides the next bubble. Once moves are added, that hidden one is pooled
// and a fresh one dealt, because its colour may be out of date.
void ShooterQueue::Resume() {
    const auto colors = RemainingColors();
    if (!Current()) Deal(kCurrent, colors);
    const bool nextWasHidden = !Next() || !Next()->object->ActiveSelf();
    if (nextWasHidden && level.remainCount > 1) {
        if (Next()) QZPool::Abandon(Next()->object);
        Deal(kNext, colors);
    }
    if (!items->Item()) Show();
}

void ShooterQueue::Show() {
    for (const Slot slot : kSlots) {
        if (!slots[slot]) continue;
        // The current bubble needs one move left and the next needs two; the places behind them
        // are shown whatever the count.
        slots[slot]->object->SetActive(slot > kNext || level.remainCount > slot);
        SetReadyEffect(*slots[slot], slot == kCurrent);
    }
}

// Only normal bubbles are recoloured; boosters and items have no colour to lose. The check is
// against all remaining colours, but the new one is drawn from the edge where possible, so that it
// can be used soon.
void ShooterQueue::CheckRemainShooter() {
    if (stage.grid->GetRemainCount() == 0) return;
    const auto remaining = RemainingColors();
    auto edge = stage.grid->GetEdgeColors(calculateColorLineCount, false);
    if (edge.empty()) edge = remaining;
    for (const Slot slot : kSlots) {
        const auto bubble = slots[slot];
        if (!bubble || bubble->Kind() != BubbleType::Normal || std::ranges::count(remaining, bubble->bubbleInfo.c))
            continue;
        bubble->SetData({.c = DrawRandomColor(edge)});
        LogColor(kNames[slot], bubble);
    }
}

// Refused while the next bubble is hidden, so there is no swap on the last move. The third place
// is filled only while the fourth is, which leaves three cases: A, B, C, D becomes B, C, D, A; A,
// B, empty, D becomes B, D, empty, A; and A, B becomes B, A.
void ShooterQueue::BallChange() {
    const bool isReady = host.State() == GAMESTATE::PLAY && shotState.shooterState == ShooterState::Stay &&
                         shotState.ballChangeState == BallChangeState::None;
    if (!isReady || items->Item() || !Current() || !Next() || !Next()->object->ActiveSelf()) return;
    QZSoundHelper::Play("bubble_switch");
    HoldInput();

    // A copy, so the old order can still be read while `slots` is rewritten.
    const auto [current, next, third, fourth] = slots;
    if (third && fourth) {
        slots = {next, third, fourth, current};
        GlideBetween(kThird, kNext, {0.05f, -0.05f});
        GlideBetween(kFourth, kThird, {-0.05f, -0.05f});
        GlideBetween(kCurrent, kFourth, {-0.2f, 0.2f});
    } else if (fourth) {
        slots = {next, fourth, {}, current};
        Glide(kNext, Anchor(kThird));
        GlideBetween(kCurrent, kFourth, {-0.2f, 0.2f});
    } else {
        std::swap(slots[kCurrent], slots[kNext]);
        GlideBetween(kCurrent, kNext, {-0.2f, -0.2f});
    }
    GlideBetween(kNext, kCurrent, {0.2f, 0.2f});
    Show();
    reports.onItemReset();
}

// Works from the back forwards, as each slot is overwritten by the one before it. A, B becomes X,
// A, empty, B for a booster X. With all four filled, A, B, C, D becomes X, A, B, D and C is
// pooled.
void ShooterQueue::InsertBooster(BubbleType kind, Vec3 from) {
    HoldInput();
    if (Current() && Next()) {
        const Slot back = slots[kFourth] ? kThird : kFourth;
        if (slots[back]) QZPool::Abandon(slots[back]->object);
        slots[back] = Next();
        back == kThird ? GlideBetween(kNext, kThird, {-0.05f, -0.05f}) : Glide(kFourth, Anchor(kThird));
    }
    if (Current()) {
        slots[kNext] = Current();
        GlideBetween(kCurrent, kNext, {0.2f, 0.2f});
    }
    slots[kCurrent] = MakeShooter({.x = -1, .y = -1, .t = kind});
    Current()->object->SetPosition(from);
    Glide(kCurrent, (from + Anchor(kCurrent)) / 2.f, Ease::Linear);
    Show();
}

// The glide is stopped first, or it would go on pulling at a bubble that is now in flight.
Ref<BubbleHandler> ShooterQueue::TakeFirst() {
    for (auto& slot : slots) {
        if (!slot) continue;
        slot->StopMoving();
        return std::exchange(slot, {});
    }
    return {};
}

// The bubbles keep their slots and are only hidden, so `Appear` can bring the same ones back.
void ShooterQueue::Disappear() {
    for (const auto& bubble : slots) {
        if (!bubble || !bubble->object->ActiveSelf()) continue;
        host.StartRoutine(bubble->CoDisappearBubble([bubble] {
            if (bubble) bubble->object->SetActive(false);
        }));
    }
}

void ShooterQueue::Appear() {
    HoldInput();
    Show();
    for (const Slot slot : kSlots) {
        if (slots[slot]) host.StartRoutine(slots[slot]->CoAppearBubble({}, kScales[slot]));
    }
    // An item's shot may have cleared a colour from the board while the queue was away.
    CheckRemainShooter();
}

// The slot must already hold the bubble. Any earlier movement is stopped, so that two tweens do
// not fight over it.
void ShooterQueue::Glide(Slot to, Vec3 bend, Ease ease) {
    const Ref<Object> bubble = slots[to]->object;
    slots[to]->StopMoving();
    // Relative to the shooter's board, which may still be sliding in.
    const std::vector path{stage.shooterBoard->ToLocal(bend), stage.shooterBoard->ToLocal(Anchor(to))};
    Tween::LocalPath(bubble, path, kGlideSeconds, PathKind::Smooth).Easing(ease);
    Tween::Scale(bubble, Coordinate::sizeX * kScales[to], kGlideSeconds);
}

// `bulge` shifts the midpoint of the way. Bubbles that trade places get opposite bulges and pass
// beside each other.
void ShooterQueue::GlideBetween(Slot from, Slot to, Vec2 bulge) {
    Glide(to, (Anchor(from) + Anchor(to)) / 2.f + Vec3(bulge, 0));
}

// Restarts the wait: without the `Kill`, a hold begun 0.2 seconds after another would be lifted
// after 0.1.
void ShooterQueue::HoldInput() {
    shotState.ballChangeState = BallChangeState::Change;
    hold.Kill();
    hold = Delay(&host, kGlideSeconds, [this] { shotState.ballChangeState = BallChangeState::None; });
}

} // namespace dawdle::puzzle
