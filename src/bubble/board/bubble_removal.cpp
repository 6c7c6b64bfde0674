/*
 * Plays each way a bubble leaves the board and reports the points it showed. Most ways describe
 * only what to show and how long to linger, then hand that to `Pop`, which runs the shared
 * sequence of wait, show, linger, points and report. The fall and the left-over flight run their
 * own timed steps but end in the same report. A bubble can be pooled during any wait, so each step
 * after one tests the reference before touching the bubble, while the waits and the report go on
 * without it.
 */
#include <algorithm>

#include "bubble/board/board_host.h"
#include "bubble/board/bubble_handler.h"
#include "bubble/board/coordinate.h"
#include "bubble/board/floating_numbers.h"
#include "platform/runtime/sound_helper.h"

namespace dawdle {
namespace {

/// What sets one way of popping apart from the others.
struct PopStyle {
    // `Pop` keeps this in its own by-value parameter, so what the function captured lasts through
    // the waits.
    std::function<void()> show; ///< only called while the bubble exists
    float linger = 0;           ///< seconds from that to the points
};

// Zero points show no number, though the report still carries the zero.
void ShowPoints(Ref<BubbleHandler> bubble, int points) {
    if (bubble && points > 0) BubbleScoreHandler::Show(points, bubble->object->Position() + BubbleLift::kNumber);
}

// Waits for the frame to end before reporting, as the receiver may pool the bubble. It must also
// cope with a bubble that has gone by then.
Routine ReportAfterFrame(Ref<BubbleHandler> bubble, int points, BubbleReport report) {
    co_await EndOfFrame();
    if (report) report(bubble, points);
}

// The points are read before the wait, so nothing that `show` rebuilds can change them. With an
// offset of 0.2 and a linger of 0.5, the number appears about 0.7 seconds after the start and the
// report follows at the end of that frame.
Routine Pop(Ref<BubbleHandler> bubble, float offsetTime, bool isScore, BubbleReport report, PopStyle style) {
    bubble->FinishBounce();
    const int points = isScore ? bubble->matchScore : 0;
    // A negative offset counts as no delay.
    co_await Seconds(std::max(offsetTime, 0.f));
    if (bubble && style.show) style.show();
    if (style.linger > 0) co_await Seconds(style.linger);
    ShowPoints(bubble, points);
    co_await ReportAfterFrame(bubble, points, std::move(report));
}

void Hide(Ref<Sprite> sprite) {
    sprite->object->SetActive(false);
}

// Skips layers that are switched off, since a bubble may use only some of them.
void FadeOut(Ref<Sprite> sprite, float duration) {
    if (sprite->object->ActiveSelf()) Tween::Tint(sprite, kWhite.WithAlpha(0), duration);
}

// The index only switches the sound on; 1 and 5 play the same clip.
void SoundPop(int soundIndex) {
    if (soundIndex > 0) QZSoundHelper::Play("bubble_pop");
}

// May come back empty, so callers test it before use.
Ref<MatchAnimationHandler> TakeFlash(Ref<Object> over) {
    return TakeBubbleEffect<MatchAnimationHandler>("MatchAnimation", over->Parent(),
                                                   over->Position() + BubbleLift::kFlash);
}

} // namespace

// An ordinary function that returns the routine of `Pop`, so the colour change below happens
// during the call and not after `offsetTime`. Matches worked out in the meantime already see the
// colour that is left.
Routine BubbleHandler::CoAnimationMatch(BubbleType hitType, float offsetTime, int soundIndex, bool isScore,
                                        int matchColor, BubbleReport returnPoint) {
    const int code = bubbleInfo.c;
    // Other hits, such as a bomb, take a two-colour bubble whole.
    const bool keepsAColor = ColorCode::IsPair(code) && IsOneOf(hitType, BubbleType::Normal, BubbleType::Rainbow);
    // If the overlay was matched the base stays, otherwise the overlay stays. A blue overlay on a
    // red base turns red when matched by blue.
    if (keepsAColor)
        bubbleInfo.c = matchColor == ColorCode::Overlay(code) ? ColorCode::Base(code) : ColorCode::Overlay(code);

    const auto show = [=, this] {
        SoundPop(soundIndex);
        const Vec3 place = object->LocalPosition();
        // Effects are placed from the object's position, so the shift has to come first. Only a
        // bubble that stays is rebuilt and put back.
        object->SetLocalPosition(place + BubbleLift::kCrash);
        ShowPopEffect(hitType, matchColor);
        if (!keepsAColor) return;
        SetData(bubbleInfo);
        object->SetLocalPosition(place);
    };
    return Pop(this, offsetTime, isScore, std::move(returnPoint), {show});
}

// The order of the cases matters: a plus or minus bubble shows its badge even when a bomb took it,
// and a bombed copy bubble burns instead of cracking.
void BubbleHandler::ShowPopEffect(BubbleType hitType, int matchColor) {
    using enum BubbleType;
    const Vec3 position = object->Position();
    if (Kind() == Paint) return;
    if (IsOneOf(Kind(), Plus, Minus, PlusTurn, MinusTurn)) {
        const Vec3 above = position + BubbleLift::kNumber + 0.5f * kUp;
        if (const auto badge = TakeBubbleEffect<PlusMinusHandler>("PlusMinus", parent->Parent(), above))
            badge->SetData(Kind());
    } else if (state == BubbleState::BombMatch) {
        const auto fire = PlayBubbleEffect("BurningSmall", object->Parent(), position + BubbleLift::kBlast);
        if (fire) fire->SetLocalScale(Vec3(0.3f));
    } else if (Kind() == Copy) {
        AnimationCopy();
    } else if (const auto flash = TakeFlash(object)) {
        if (hitType == Rainbow) return flash->StartRainbowAnimation();
        // These hits do not go by colour, so the flash takes the bubble's own base colour. Kinds
        // without a colour flash as 0.
        const int color = IsOneOf(hitType, Lightning, Rocket, WaterBomb) ? ColorCode::Base(bubbleInfo.c) : matchColor;
        flash->StartAnimation(IsColorType(Kind()) ? color : 0);
    }
}

Routine BubbleHandler::CoAnimationSpecialMatch(float offsetTime, bool isScore, BubbleReport returnPoint) {
    // Lightning holds its points back for 0.3 seconds while the bolt shows; the other kinds give
    // theirs at once.
    const float linger = Kind() == BubbleType::Lightning ? 0.3f : 0;
    return Pop(this, offsetTime, isScore, std::move(returnPoint), {[this] { ShowSpecialEffect(); }, linger});
}

void BubbleHandler::ShowSpecialEffect() {
    const auto goOff = [this](std::string_view sound, std::string_view effect) {
        QZSoundHelper::Play(sound);
        // Keeps the bubble's x and y but uses a fixed depth, whatever depth the bubble has.
        return PlayBubbleEffect(effect, object->Parent(), {Vec2(object->Position()), BubbleLift::kBlast.z});
    };
    if (Kind() == BubbleType::Bomb) goOff("bubble_bomb", "BurningBig");
    if (Kind() == BubbleType::WaterBomb) goOff("bubble_waterbomb", "WaterBombPang");
    if (Kind() == BubbleType::Lightning) {
        // The bolt lies along the whole row, however the board is turned.
        if (const auto bolt = goOff("bubble_lightning", "LightningFull")) {
            // The middle of an even row is x = 0 in `PuzzleToWorld`; a spinner board centres on
            // its spinner cell instead.
            bolt->SetLocalX(isSpinner ? Coordinate::PuzzleToWorld(Coordinate::spinnerPoint).x : 0);
            bolt->SetLocalRotation({});
        }
    }
    // Comes after the effects, so they are placed from the unshifted position. World space keeps
    // the shift free of the board's turn.
    object->Translate(BubbleLift::kCrash, Space::World);
}

Routine BubbleHandler::CoAnimationCoverMatch(float offsetTime, bool isScore, BubbleReport returnPoint) {
    const auto show = [this] {
        // Other covers keep their picture until the report.
        if (Kind() == BubbleType::Rope) Hide(sprite);
    };
    return Pop(this, offsetTime, isScore, std::move(returnPoint), {show, 0.11f});
}

// Shows nothing of its own: only the wait, the points and the report.
Routine BubbleHandler::CoAnimationEtc(float offsetTime, bool isScore, BubbleReport returnPoint) {
    return Pop(this, offsetTime, isScore, std::move(returnPoint), {});
}

Routine BubbleHandler::CoAnimationCloud(float offsetTime, int soundIndex, bool isScore, BubbleReport returnPoint) {
    const auto show = [=, this] {
        Hide(sprite);
        SoundPop(soundIndex);
    };
    return Pop(this, offsetTime, isScore, std::move(returnPoint), {show, 0.5f});
}

Routine BubbleHandler::CoAnimationLeaves(float offsetTime, int soundIndex, bool isScore, BubbleReport returnPoint) {
    const auto show = [=, this] {
        Hide(sprite);
        Crash("LadybugBubbleCrash");
        SoundPop(soundIndex);
    };
    return Pop(this, offsetTime, isScore, std::move(returnPoint), {show, 0.5f});
}

Routine BubbleHandler::CoAnimationWood(float offsetTime, int soundIndex, bool isScore, BubbleReport returnPoint) {
    const auto show = [=, this] {
        Hide(sprite);
        // Only the crack comes from here; the pop sound depends on `soundIndex`.
        AnimationWood();
        SoundPop(soundIndex);
    };
    return Pop(this, offsetTime, isScore, std::move(returnPoint), {show});
}

Routine BubbleHandler::CoAnimationHoney(float offsetTime, bool isScore, BubbleReport returnPoint) {
    const auto show = [this] {
        Hide(sprite);
        Crash("HoneyCrash");
    };
    return Pop(this, offsetTime, isScore, std::move(returnPoint), {show, 0.5f});
}

Routine BubbleHandler::CoAnimationPinata(float offsetTime, bool isScore, BubbleReport returnPoint) {
    const auto show = [this] {
        Hide(sprite);
        AnimationPinata();
        QZSoundHelper::Play("bubble_pinata");
    };
    return Pop(this, offsetTime, isScore, std::move(returnPoint), {show});
}

Routine BubbleHandler::CoAnimationBeachBall(float offsetTime, bool isScore, BubbleReport returnPoint) {
    const auto show = [this] {
        Hide(sprite);
        Crash("BallCrash");
        QZSoundHelper::Play("bubble_ball");
    };
    return Pop(this, offsetTime, isScore, std::move(returnPoint), {show});
}

Routine BubbleHandler::CoAnimationIron(float offsetTime, bool isScore, BubbleReport returnPoint) {
    const auto show = [this] {
        Hide(sprite);
        AnimationIron();
    };
    return Pop(this, offsetTime, isScore, std::move(returnPoint), {show});
}

// Has a fixed wait of 0.5 seconds and always scores, with the points another 0.5 seconds after the
// crash.
Routine BubbleHandler::CoAnimationClearSpinnerBubble(BubbleReport returnPoint) {
    const auto show = [this] {
        Hide(bubbleIn);
        Hide(sprite2);
        Crash("LoverDuckCrash");
    };
    return Pop(this, 0.5f, true, std::move(returnPoint), {show, 0.5f});
}

// Takes the offset, the fall and 0.41 seconds more: 0.2 + 0.6 + 0.41 gives a report after about
// 1.21 seconds.
Routine BubbleHandler::CoAnimationDrop(float offsetTime, float animationTime, Vec3 position1, Vec3 position2,
                                       BubbleReport returnPoint) {
    const Ref<BubbleHandler> self = this;
    // Copied now because the bubble may be pooled, or hold other data, once the waits are over.
    const int worth = dropScore;
    StopMoving();
    // Bubbles of a spinner board all start to fall without their offset.
    if (!isSpinner) co_await Seconds(offsetTime);

    if (const BoardHost* host = BoardHost::Running(); self && host) {
        const auto puff = TakeBubbleEffect<DropAnimationHandler>("DropAnimation", host->center, object->Position());
        if (puff) puff->StartAnimation();
        // The path bends through a point halfway across and 0.5 below the start: from (0, 2) to
        // (4, -6) it passes (2, 1.5).
        const Vec3 dip{(position1.x + position2.x) / 2, position1.y - 0.5f, position1.z};
        Tween::Path(object, {position1, dip, position2}, animationTime, PathKind::Smooth).Easing(Ease::InSine);
    }
    co_await Seconds(animationTime);

    QZSoundHelper::Play("bubble_fall");
    if (self) {
        InitAnimatorObj();
        for (const auto& layer : {sprite, bubbleIn, sprite2}) FadeOut(layer, 0.3f);
    }
    co_await Seconds(0.41);

    // Asked for again because the board may have closed or changed state during the waits. Without
    // a running board, or while it is pending, the fall earns 0.
    const BoardHost* host = BoardHost::Running();
    const int points = host && host->State() != GAMESTATE::PENDING ? worth : 0;
    ShowPoints(self, points);
    co_await ReportAfterFrame(self, points, std::move(returnPoint));
}

Routine BubbleHandler::CoClearAnimation(BubbleReport returnPoint) {
    const Ref<BubbleHandler> self = this;
    // Left-over moves have fixed values; `matchScore` and `dropScore` play no part.
    const int points = IsChargingBubble(Kind()) ? kLeftOverBoosterScore : kLeftOverScore;
    FinishBounce();
    Tween::LocalMove(object, {RandomFloat(-5, 5), RandomFloat(4, 7), -7}, 0.7f);
    co_await Seconds(0.7);

    QZSoundHelper::Play(fmt::format("clear_bubbles{}", RandomInt(1, 7)));
    if (self) {
        FadeOut(sprite, 0.1f);
        FadeOut(sprite2, 0.1f);
        if (const auto flash = TakeFlash(object)) flash->StartAnimation(bubbleInfo.c);
    }
    // The points follow the burst by 0.15 seconds and the report by 0.35 more, about 1.2 seconds
    // after the start.
    co_await Seconds(0.15);

    ShowPoints(self, points);
    co_await Seconds(0.35);
    co_await ReportAfterFrame(self, points, std::move(returnPoint));
}

// Goes under the bubble's parent and not the bubble itself, so hiding the bubble's layers leaves
// the crash showing.
void BubbleHandler::Crash(std::string_view itemName) {
    PlayBubbleEffect(itemName, parent, object->Position() + BubbleLift::kCrash);
}

// Brings its own sound, unlike the wood, pinata and iron cracks, whose sound is left to the
// caller.
void BubbleHandler::AnimationCopy() {
    Crash("CopyCracker");
    QZSoundHelper::Play("bubble_copy");
}

void BubbleHandler::AnimationWood() {
    Crash("WoodCrash");
}

void BubbleHandler::AnimationPinata() {
    Crash("PinataBubbleCrash");
}

void BubbleHandler::AnimationIron() {
    Crash("IronCrash");
}

} // namespace dawdle
