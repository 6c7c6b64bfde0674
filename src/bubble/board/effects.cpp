/*
 * Takes effects from the pool, starts them and ends them. `TakeBubbleEffect` places an item; a
 * timed effect's `Play` then starts the delay that leads to `End`, where the object is destroyed,
 * and subclasses add their own work around those two. The match and drop effects are instead
 * handed back to the pool after a second through `AbandonSoon`.
 */
#include "bubble/board/effects.h"

#include "bubble/board/board_host.h"
#include "bubble/board/bubble_sprites.h"
#include "engine/tween/tween.h"

namespace dawdle {
namespace {

void AbandonSoon(const QZRecycler& item) {
    constexpr float kLifetime = 1;
    Delay(&item, kLifetime, [object = item.object] { QZPool::Abandon(object); });
}

} // namespace

Ref<Object> TakeBubbleEffect(std::string_view itemName, Ref<Object> parent, Vec3 position) {
    const BoardHost* host = BoardHost::Running();
    // Without a running host the effect is still made; only a running one can refuse it.
    if (host && !host->showEffects) return {};
    const Ref<Object> effect = QZPool::GetItem(itemName, parent);
    if (effect) effect->SetPosition(position);
    return effect;
}

Ref<Object> PlayBubbleEffect(std::string_view itemName, Ref<Object> parent, Vec3 position) {
    const auto effect = TakeBubbleEffect<TimedEffectHandler>(itemName, parent, position);
    if (!effect) return {};
    effect->Play();
    return effect->object;
}

void PassingRecycler::OnDisable() {
    Destroy(object);
}

void TimedEffectHandler::Play() {
    Delay(this, lifetime, [this] { End(); });
}

void TimedEffectHandler::End() {
    Destroy(object);
}

void WoodCrashHandler::Play() {
    // Particles that already run are left alone, but the timer starts in either case.
    if (death && !death->IsPlaying()) death->Play();
    TimedEffectHandler::Play();
}

void LadybugBubbleHandler::Play(std::function<void()> onComplete) {
    animator->Play("play");
    // Stored before the timer starts. An empty function, as the plain `Play` passes, is allowed.
    _OnComplete = std::move(onComplete);
    TimedEffectHandler::Play();
}

void LadybugBubbleHandler::End() {
    // Runs while the object still exists, and only when the time is up: `OnDisable` destroys the
    // object without coming here.
    if (_OnComplete) _OnComplete();
    TimedEffectHandler::End();
}

void MatchAnimationHandler::StartAnimation(int color) {
    const int base = ColorCode::Base(color);
    // A base outside the colour range leaves the particle with the colour it has.
    if (particle2 && base >= 0 && base < ColorCode::kColors) particle2->color = matchColors[base];
    Show(matchEffect);
}

void MatchAnimationHandler::StartRainbowAnimation() {
    Show(rainbowEffect);
}

void MatchAnimationHandler::Show(Ref<Object> effect) {
    // A reused item can still have its last effect switched on, as `AbandonSoon` does not touch
    // the children. Turning both off first makes the chosen one start anew and keeps the two from
    // showing together.
    matchEffect->SetActive(false);
    rainbowEffect->SetActive(false);
    effect->SetActive(true);
    AbandonSoon(*this);
}

void DropAnimationHandler::StartAnimation() {
    // Off and on again, so that a `drop` still active from its last use starts over.
    drop->SetActive(false);
    drop->SetActive(true);
    AbandonSoon(*this);
}

void TailParticleHandler::Clear() {
    tr->Clear();
}

void BabyLoverDuckHandler::SetSprite(std::string_view spriteName, Color color) {
    sprite->image = BubbleSprites::Get(spriteName);
    sprite->color = color;
}

REGISTER_DERIVED(CopyCrackerHandler, QZRecycler);
REGISTER_DERIVED(PinataBubbleCrashHandler, QZRecycler);
REGISTER_DERIVED(IronCrashHandler, QZRecycler);
REGISTER_DERIVED(FrozenCrackerHandler, QZRecycler);
REGISTER_DERIVED(BallCrashHandler, QZRecycler);
REGISTER_DERIVED(HoneyCrashHandler, QZRecycler);
REGISTER_DERIVED(LadybugBubbleCrashHandler, QZRecycler);
REGISTER_DERIVED(LoverDuckCrashHandler, QZRecycler);
REGISTER_DERIVED(LightningFullHandler, QZRecycler);
REGISTER_DERIVED(BurningBigHandler, QZRecycler);
REGISTER_DERIVED(BurningSmallHandler, QZRecycler);
REGISTER_DERIVED(WaterBombPangHandler, QZRecycler);
REGISTER_DERIVED(WoodCrashHandler, QZRecycler, death);
REGISTER_DERIVED(LadybugBubbleHandler, QZRecycler, animator);
REGISTER_DERIVED(PaintChangeHandler, QZRecycler);
REGISTER_DERIVED(PaintMatchEffectHandler, QZRecycler);
REGISTER_DERIVED(MatchAnimationHandler, QZRecycler, matchEffect, rainbowEffect, particle1, particle2, matchColors);
REGISTER_DERIVED(DropAnimationHandler, QZRecycler, drop);
REGISTER_DERIVED(CopyShineHandler, QZRecycler);
REGISTER_DERIVED(TailParticleHandler, QZRecycler, tr);
REGISTER_DERIVED(BabyLoverDuckHandler, QZRecycler, sprite);

} // namespace dawdle
