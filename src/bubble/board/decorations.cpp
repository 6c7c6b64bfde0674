/*
 * Runs two looping decorations with tweens: streaks whose finished tween starts the next pass, and
 * a figure that drops in, then bobs and rocks. Both start when their object is switched on and are
 * stopped when it is switched off, because none of the loops ends by itself.
 */
#include "bubble/board/decorations.h"

#include "bubble/board/bubble_sprites.h"

namespace dawdle {

void LineParticle::StartAnimation() {
    for (int index = 0; const auto& sprite : particleList) StartTween(sprite, index++);
}

void LineParticle::StopAnimation() {
    for (const auto& sprite : particleList) {
        if (sprite) Tween::KillOf(sprite->object);
    }
}

void LineParticle::StartTween(Ref<Sprite> sprite, int index) {
    const Ref<Object> line = sprite->object;
    line->SetLocalPosition({rightX, line->LocalPosition().y, -0.5f});
    sprite->image = BubbleSprites::Get(fmt::format("particle_line0{}", RandomInt(1, 5)));
    line->SetLocalScale({RandomFloat(5, 15), 1, 1});
    // The wait comes before every pass, not only the first: index 3 pauses 0.3 s each time.
    Tween::LocalMoveX(line, leftX, RandomFloat(0.4f, 0.6f))
        .Easing(Ease::Linear)
        .After(index * 0.1f)
        .OnComplete(this, [=, this] { StartTween(sprite, index); });
}

void BabyUpAndDown::OnCreate() {
    orgPos = object->LocalPosition();
}

void BabyUpAndDown::OnEnable() {
    constexpr float kDropHeight = 8.5f;
    // Measured from the stored rest position, not the current one, so being switched off in
    // mid-drop does not shift the next entry.
    object->SetLocalPosition(orgPos + kDropHeight * kUp);
    baby->SetLocalRotation({});
    StartRoutine(CoAnimateUpAndDown(), "CoAnimateUpAndDown");
}

void BabyUpAndDown::OnDisable() {
    seq.Kill();
    seq2.Kill();
    // In its first half second the routine has started no tween yet, so killing the tweens alone
    // would not stop it.
    StopRoutine("CoAnimateUpAndDown");
}

Routine BabyUpAndDown::CoAnimateUpAndDown() {
    co_await Seconds(0.5);
    const auto rock = [this](float from, float to, float seconds) {
        return Tween::Between(baby, from, to, seconds, [this](float angle) { baby->SetLocalEuler({0, 0, angle}); })
            .Easing(Ease::Linear);
    };
    // Turns at a steady 3 degrees a second and ends at the angle where it began, so the loop has
    // no jump.
    seq2 = Tween::Sequence(this).Append(rock(0, 3, 1)).Append(rock(3, -3, 2)).Append(rock(-3, 0, 1));
    seq2.Loops(Tween::kForever);
    seq = Tween::LocalMove(object, orgPos, 1).Easing(Ease::OutBack, 0.5f);

    // `seq` is reused for the bob, which must not start before the drop has reached `orgPos`.
    co_await seq;
    seq = Tween::Sequence(this)
              .Append(Tween::LocalMove(object, orgPos + 0.2f * kUp, duration).Easing(Ease::Linear))
              .Append(Tween::LocalMove(object, orgPos, duration).Easing(Ease::Linear))
              .AppendInterval(0.1f)
              .Loops(Tween::kForever);
}

REGISTER_COMPONENT(LineParticle, particleList, leftX, rightX);
REGISTER_COMPONENT(BabyUpAndDown, baby, duration);

} // namespace dawdle
