/*
 * Fills pooled labels and pictures with a value and animates them until they are gone. The
 * `SetData` methods share `RiseAndFade`, which reads the object's position while it builds the
 * tween, so an item must be in place before it gets its data. Quest points have a slower fade of
 * their own and go back to the pool.
 */
#include "bubble/board/floating_numbers.h"

#include "bubble/board/board_host.h"
#include "bubble/board/bubble_sprites.h"
#include "engine/core/strings.h"
#include "engine/tween/tween.h"

namespace dawdle {
namespace {

constexpr Vec3 kRise{0, 0.5f, 0};

template <class Shown>
void RiseAndFade(Ref<Object> object, Ref<Shown> shown, Vec3 rise = kRise) {
    object->SetLocalScale(Vec3(0.5f));
    // 0.15 s up to size 1.2, 0.15 s back to 1, then 0.3 s in which the rise and the fade run
    // together.
    Tween::Sequence(object)
        .Append(Tween::Scale(object, 1.2f, 0.15f).Easing(Ease::OutBack))
        .Append(Tween::Scale(object, 1.f, 0.15f))
        .Append(Tween::Move(object, object->Position() + rise, 0.3f))
        .Join(Tween::Tint(shown, kWhite.WithAlpha(0), 0.3f))
        .OnComplete(object, [object] { Destroy(object); });
}

} // namespace

void BubbleScoreHandler::Show(int points, Vec3 position) {
    const BoardHost* host = BoardHost::Running();
    if (!host) return;
    // Empty while the level shows no effects; then no number appears.
    if (const auto number = TakeBubbleEffect<BubbleScoreHandler>("BubbleScore", host->center, position)) {
        number->SetData(std::to_string(points));
    }
}

void BubbleScoreHandler::SetData(std::string message) {
    text->SetText(std::move(message));
    text->color = kWhite;
    RiseAndFade(object, text);
}

void BubbleScoreHandler::ShowQuestPoint(int point, std::string_view format, Color color) {
    text->SetText(ReplaceAll(format, "{0}", std::to_string(point)));
    text->color = color;
    object->SetLocalScale(Vec3(1.2f));
    Tween::Fade(text, 0, 1).OnComplete(this, [this] { QZPool::Abandon(object); });
}

void BubbleComboScoreHandler::SetData(std::string message) {
    text->SetText(std::move(message));
    text->color = kWhite;
    RiseAndFade(object, text, kRise + 3.f * kBack);
}

void PlusMinusHandler::SetData(BubbleType type) {
    // Any type but the three named here ends up with `text_minus1`.
    sprite->image = BubbleSprites::Get(type == BubbleType::PlusTurn ? "text_plus1"
                                       : type == BubbleType::Plus   ? "bbl_plus_2"
                                       : type == BubbleType::Minus  ? "bbl_minus_2"
                                                                    : "text_minus1");
    RiseAndFade(object, sprite);
}

void RemainPlusMinusHandler::SetData(int count) {
    // The sign is written apart from the absolute value: -3 gives "- 3" in red, and 0 gives "+ 0"
    // in green.
    text->SetText(fmt::format("{} {}", count < 0 ? '-' : '+', std::abs(count)));
    text->color = count < 0 ? Color::FromBytes(255, 41, 32) : Color::FromBytes(0, 255, 69);
    // The tint ends at transparent white, so the red or green also pales as it fades.
    RiseAndFade(object, text);
}

REGISTER_DERIVED(BubbleScoreHandler, QZRecycler, text);
REGISTER_DERIVED(BubbleComboScoreHandler, QZRecycler, text);
REGISTER_DERIVED(PlusMinusHandler, QZRecycler, sprite);
REGISTER_DERIVED(RemainPlusMinusHandler, QZRecycler, text);

} // namespace dawdle
