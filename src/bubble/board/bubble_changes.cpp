#include <algorithm>

#include "bubble/board/bubble_handler.h"
#include "bubble/board/bubble_sprites.h"
#include "bubble/board/coordinate.h"
#include "platform/runtime/sound_helper.h"

namespace dawdle {
namespace {

constexpr float kFlipSeconds = 0.33f;
constexpr float kAppearSeconds = 0.3f;
constexpr float kVanishedScale = 0.1f;

/// A colour code of as many colours as `old`, other than its own where `colors` allows.
std::optional<int> Repainted(int old, std::vector<int> colors) {
    std::optional<int> overlay;
    if (ColorCode::IsPair(old) && !colors.empty()) {
        if (colors.size() > 2) std::erase(colors, ColorCode::Overlay(old));
        overlay = RandomItem(colors);
        std::erase(colors, *overlay);
    }
    if (colors.size() > 1) std::erase(colors, ColorCode::Base(old));
    if (colors.empty()) return {};
    const int pick = RandomItem(colors);
    return overlay ? ColorCode::Pair(pick, *overlay) : pick;
}

/// Shrinks a sprite away and grows it back with another picture.
Routine SwapPicture(Ref<Sprite> sprite, std::string_view name) {
    co_await Tween::Scale(sprite->object, 0.f, 0.2f);
    sprite->image = BubbleSprites::Get(name);
    Tween::Scale(sprite->object, 1.f, 0.1f);
}

} // namespace

void BubbleHandler::Splash() {
    PlayBubbleEffect("PaintChange", object, object->ToWorld(BubbleLift::kFlash));
}

Routine BubbleHandler::CoChangePaintBubble(float offsetTime, std::vector<int> colors) {
    co_await Seconds(offsetTime);
    const auto code = Repainted(bubbleInfo.c, std::move(colors));
    if (!code) co_return;
    bubbleInfo.c = *code;
    Splash();
    SetNormal();
}

Routine BubbleHandler::CoChangeWaterballoonBubble(float offsetTime, int color) {
    bubbleInfo.c = color;
    co_await Seconds(offsetTime);
    Splash();
    SetData(bubbleInfo);
}

Routine BubbleHandler::CoChangeMorphBubble(float offsetTime, int color) {
    bubbleInfo.c = color;
    co_await Seconds(offsetTime);
    co_await SwapPicture(bubbleIn, BubbleSprites::OfColor(color));
}

Routine BubbleHandler::CoChangePlusMinusBubble(float offsetTime) {
    co_await Seconds(offsetTime);
    bubbleInfo.t = Kind() == BubbleType::PlusTurn ? BubbleType::MinusTurn : BubbleType::PlusTurn;
    co_await SwapPicture(sprite, BubbleSprites::OfKind(Kind()));
}

Routine BubbleHandler::CoChangeSpikeBubble(float offsetTime) {
    using enum BubbleType;
    co_await Seconds(offsetTime);
    if (IsOneOf(Kind(), SpikeEnable, SpikeDisable)) bubbleInfo.t = Kind() == SpikeEnable ? SpikeDisable : SpikeEnable;
    PlayAnimator(Kind() == SpikeEnable ? "awake" : "sleep");
    co_await Seconds(kFlipSeconds);
    PlayAnimator(Kind() == SpikeEnable ? "awakeIdle" : "sleepIdle");
}

Routine BubbleHandler::CoChangeFrogBubble(float offsetTime) {
    using enum BubbleType;
    co_await Seconds(offsetTime);
    bubbleInfo.t = Kind() == FrogOpen ? FrogClose : FrogOpen;
    PlayAnimator(Kind() == FrogOpen ? "open" : "close");
    co_await Seconds(kFlipSeconds);
    PlayAnimator(Kind() == FrogOpen ? "idleOpen" : "idleClose");
}

Routine BubbleHandler::CoChangeGhostBubble(float offsetTime) {
    using enum BubbleType;
    if (!IsOneOf(Kind(), GhostEnable, GhostDisable)) co_return;
    const bool fadesOut = Kind() == GhostEnable;
    bubbleInfo.t = fadesOut ? GhostDisable : GhostEnable;
    co_await Seconds(offsetTime);
    sprite->color = kWhite.WithAlpha(fadesOut ? 1 : kFadedAlpha);
    Tween::Fade(sprite, fadesOut ? kFadedAlpha : 1, 0.3f);
}

void BubbleHandler::AnimationCreateCover(BubbleType type, std::function<void()> OnComplete) {
    if (type == BubbleType::Honey) {
        Crash("HoneyCrash");
        QZSoundHelper::Play("layer_honey");
        return;
    }
    const auto laying =
        TakeBubbleEffect<LadybugBubbleHandler>("LadybugBubble", object, object->ToWorld(BubbleLift::kFlash));
    if (laying) laying->Play(std::move(OnComplete));
    QZSoundHelper::Play("layer_leaf");
}

Routine BubbleHandler::CoAnimationMoveCreator(float delay) {
    if (animator) animator->SetFlag("fly", true);
    co_await Seconds(delay);
    if (animator) animator->SetFlag("fly", false);
}

Routine BubbleHandler::CoCloudAnimation() {
    // So that the clouds of a board do not sway in step.
    co_await Seconds(RandomFloat(0.1f, 1.2f));
    constexpr float kTilt = 5, kSwing = 1.2f, kSquashed = 0.9f;
    const float height = object->LocalScale().y;
    object->SetLocalEuler({0, 0, kTilt});
    sway = Tween::Sequence(this);
    for (const int swing : {0, 1}) {
        const float start = swing * kSwing;
        sway.Insert(start, Tween::LocalRotateZ(object, swing == 0 ? -kTilt : kTilt, kSwing).Easing(Ease::InOutQuad))
            .Insert(start, Tween::ScaleY(object, height * kSquashed, kSwing / 2))
            .Insert(start + kSwing / 2, Tween::ScaleY(object, height, kSwing / 2));
    }
    sway.Loops(Tween::kForever);
}

Routine BubbleHandler::CoAppearBubble(std::function<void()> callback, float scale) {
    object->SetLocalScale(Vec3(kVanishedScale));
    Tween::Scale(object, Coordinate::sizeX * scale, kAppearSeconds).Easing(Ease::OutBack);
    co_await Seconds(kAppearSeconds);
    if (callback) callback();
}

Routine BubbleHandler::CoDisappearBubble(std::function<void()> callback) {
    Tween::Scale(object, kVanishedScale, kAppearSeconds);
    co_await Seconds(kAppearSeconds);
    if (callback) callback();
}

void BubbleHandler::PlaySmoke() {
    const auto smoke = Instantiate(smokeParticle, object);
    smoke->object->SetLocalPosition(BubbleLift::kCrash);
    smoke->Play();
}

void BubbleHandler::Fly(std::vector<Vec3> path) {
    StopMoving();
    state = BubbleState::Fly;
    flight = StartRoutine(CoFly(std::move(path)));
}

Routine BubbleHandler::CoFly(std::vector<Vec3> path) {
    const bool isWing = Kind() == BubbleType::Wing;
    const Vec3 inFront = isWing ? kBack : kZero;
    for (Vec3& point : path) point += inFront;
    if (isWing && animator) animator->SetFlag("fly", true);

    co_await Seconds(0.4);
    FinishBounce();
    co_await Tween::LocalPath(object, std::move(path), 0.6f, PathKind::Smooth);
    object->SetLocalPosition(Coordinate::PuzzleToWorld(Cell()) + inFront);
    if (state == BubbleState::Fly) state = BubbleState::Stay;
    if (isWing && animator) animator->SetFlag("fly", false);
}

void BubbleHandler::Bounce(Vec2 push) {
    // A nudge would spring back to a point on the way.
    if (flight.Running()) return;
    FinishBounce();
    const Vec3 rest = object->LocalPosition();
    nudge = Tween::Sequence(object)
                .Append(Tween::LocalMove(object, rest + Vec3(push, 0), 0.1f))
                .Append(Tween::LocalMove(object, rest, 0.3f));
}

void BubbleHandler::StopMoving() {
    flight.Stop();
    Tween::KillOf(object);
}

} // namespace dawdle
