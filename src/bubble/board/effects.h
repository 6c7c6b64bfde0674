#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/sprites/particles.h"
#include "engine/sprites/ribbon.h"
#include "engine/sprites/sprite.h"
#include "platform/runtime/pool.h"

// The pooled effects of the board. Their content plays by itself; these only say when each one ends.
namespace dawdle {

/// How much nearer the viewer than its bubble a thing is shown.
namespace BubbleLift {
inline constexpr Vec3 kFlash{0, 0, -1};
inline constexpr Vec3 kCrash{0, 0, -5};
inline constexpr Vec3 kBlast{0, 0, -20};
inline constexpr Vec3 kNumber{0, 0, -50};
inline constexpr Vec3 kTopmost{0, 0, -55};
} // namespace BubbleLift

/// A new passing effect at a world position; empty while the running level shows no effects.
Ref<Object> TakeBubbleEffect(std::string_view itemName, Ref<Object> parent, Vec3 position);
template <class T>
Ref<T> TakeBubbleEffect(std::string_view itemName, Ref<Object> parent, Vec3 position) {
    const Ref<Object> effect = TakeBubbleEffect(itemName, parent, position);
    return effect ? effect->Get<T>() : Ref<T>();
}

/// A pooled item that is destroyed as soon as it is switched off, such as with the bubble it hangs under.
class PassingRecycler : public QZRecycler {
public:
    void OnDisable() override;
};

/// An effect that is destroyed a fixed time after it is played.
class TimedEffectHandler : public PassingRecycler {
public:
    virtual void Play();

protected:
    explicit TimedEffectHandler(float lifetime) : lifetime(lifetime) {}
    virtual void End();

private:
    float lifetime;
};

/// Takes a timed effect and plays it.
Ref<Object> PlayBubbleEffect(std::string_view itemName, Ref<Object> parent, Vec3 position);

template <int Milliseconds>
struct EffectLasting : TimedEffectHandler {
    EffectLasting() : TimedEffectHandler(Milliseconds / 1000.f) {}
};

/// The crack of a copy bubble.
class CopyCrackerHandler : public EffectLasting<2000> {};
/// A hit on a pinata.
class PinataBubbleCrashHandler : public EffectLasting<2000> {};
/// The crack of an iron bubble.
class IronCrashHandler : public EffectLasting<1200> {};
/// The crack of a frozen bubble.
class FrozenCrackerHandler : public EffectLasting<1200> {};
/// The burst of a beach ball.
class BallCrashHandler : public EffectLasting<2000> {};
/// A splash of honey.
class HoneyCrashHandler : public EffectLasting<2000> {};
/// Leaves flying off a bubble.
class LadybugBubbleCrashHandler : public EffectLasting<2000> {};
/// The mother duck's bubble bursting.
class LoverDuckCrashHandler : public EffectLasting<2000> {};
/// Lightning along a row.
class LightningFullHandler : public EffectLasting<2000> {};
/// A bomb's blast.
class BurningBigHandler : public EffectLasting<2000> {};
/// The small fire on a bubble caught by a bomb.
class BurningSmallHandler : public EffectLasting<2000> {};
/// The burst of a water bomb.
class WaterBombPangHandler : public EffectLasting<1000> {};

/// Splinters of wood.
class WoodCrashHandler : public EffectLasting<1200> {
public:
    Ref<Particles> death;

    void Play() override;
};

/// A ladybird laying its leaves.
class LadybugBubbleHandler : public EffectLasting<1000> {
public:
    Ref<Animator> animator;

    void Play() override { Play({}); }
    void Play(std::function<void()> onComplete);

private:
    void End() override;

    std::function<void()> _OnComplete;
};

/// The splash on a bubble that takes another colour.
class PaintChangeHandler : public EffectLasting<2000> {
public:
    void StartAnimation() { Play(); }
};

/// The splash of a popped paint bubble.
class PaintMatchEffectHandler : public PaintChangeHandler {};

/// The flash of a popping bubble.
class MatchAnimationHandler : public QZRecycler {
public:
    Ref<Object> matchEffect, rainbowEffect;
    Ref<Particles> particle1;
    Ref<Particles> particle2; ///< takes the bubble's colour
    std::array<Color, 6> matchColors{Color::Hex(0xFF5F66), Color::Hex(0x58DB60), Color::Hex(0x4FAEFF),
                                     Color::Hex(0xFFD83A), Color::Hex(0xBB78FF), Color::Hex(0xFF9A3C)};

    /// `color` is a colour code.
    void StartAnimation(int color);
    void StartRainbowAnimation();

private:
    void Show(Ref<Object> effect);
};

/// The puff that a bubble leaves as it starts to fall.
class DropAnimationHandler : public QZRecycler {
public:
    Ref<Object> drop;

    void StartAnimation();
};

/// The glint on a copy bubble.
class CopyShineHandler : public QZRecycler {};

/// The trail of a flying bubble.
class TailParticleHandler : public QZRecycler {
public:
    Ref<Trail> tr;

    void Clear();
};

/// The duckling that a duck bubble shows.
class BabyLoverDuckHandler : public QZRecycler {
public:
    Ref<Sprite> sprite;

    void SetSprite(std::string_view spriteName, Color color);
};

} // namespace dawdle
