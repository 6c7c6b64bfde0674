/*
 * Builds the tweens that move, scale and turn an Object. The public factories pick a Channel,
 * which reads and writes one transform vector, and helpers wrap it in closures that run later,
 * when the tween plays. Plain moves interpolate the vector itself, while jumps, punches and shakes
 * supply a detour worked out from the progress. The one-angle and spin tweens share memory between
 * getter and setter, so their getter has to run first.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/tween_state.h"

namespace dawdle {
namespace {

/// One of a transform's vectors.
struct Channel {
    // A function rather than a member pointer, so that the Euler channels can tidy what they read.
    Vec3 (*get)(const Object&);
    void (Object::*set)(Vec3);
};

/// Rounding can make an angle of 0 read as just under 360, which would cost a full turn its whole way.
Vec3 Tidied(Vec3 degrees) {
    constexpr float kNearlyFullTurn = 359.999f;
    // Given a bool vector, mix picks per component instead of blending: (359.9995, 90, 0) becomes
    // (0, 90, 0). A TurnKind::Full turn to 10 then goes forward by 10 rather than back by about
    // 350.
    return glm::mix(degrees, kZero, glm::greaterThan(degrees, Vec3(kNearlyFullTurn)));
}

constexpr Channel kPosition{[](const Object& o) { return o.Position(); }, &Object::SetPosition};
constexpr Channel kLocalPosition{[](const Object& o) { return o.LocalPosition(); }, &Object::SetLocalPosition};
constexpr Channel kScale{[](const Object& o) { return o.LocalScale(); }, &Object::SetLocalScale};
constexpr Channel kEuler{[](const Object& o) { return Tidied(o.Euler()); }, &Object::SetEuler};
constexpr Channel kLocalEuler{[](const Object& o) { return Tidied(o.LocalEuler()); }, &Object::SetLocalEuler};
constexpr int kX = 0, kY = 1, kZ = 2;

std::shared_ptr<ValueTween> Whole(Ref<Object> object, Channel channel, Vec3 to, float seconds) {
    return std::make_shared<ValueTween>(
        object, [=] { return ToTweenValue(channel.get(*object)); },
        [=](const TweenValue& value) { (*object.*channel.set)(Vec3(value)); }, ToTweenValue(to), seconds);
}

Tween OneAxis(Ref<Object> object, Channel channel, int axis, float to, float seconds) {
    const auto set = [=](float value) {
        // The whole vector is read again at each step and one component replaced, so MoveX and
        // MoveY can run together without undoing each other.
        Vec3 vector = channel.get(*object);
        vector[axis] = value;
        (*object.*channel.set)(vector);
    };
    return Tween::To(object, [=] { return channel.get(*object)[axis]; }, set, to, seconds);
}

Tween Turning(std::shared_ptr<ValueTween> tween, TurnKind turn) {
    tween->shortestTurn = turn == TurnKind::Shortest;
    return Tween::Start(std::move(tween));
}

/// The other two angles are read only once, since they flip as x passes 90 degrees.
Tween OneAngle(Ref<Object> object, Channel channel, int axis, float to, float seconds, TurnKind turn) {
    // Shared by both closures, so that the setter sees what the getter stored; until the getter
    // runs, all three angles are zero. The setter writes the remembered pair back each time, so
    // two one-angle tweens on the same object overwrite each other's angle.
    const auto angles = std::make_shared<Vec3>();
    const auto get = [=] { return ToTweenValue((*angles = channel.get(*object))[axis]); };
    const auto set = [=](const TweenValue& value) {
        (*angles)[axis] = static_cast<float>(value.x);
        (*object.*channel.set)(*angles);
    };
    return Turning(std::make_shared<ValueTween>(object, get, set, ToTweenValue(to), seconds), turn);
}

Tween Detouring(Ref<Object> object, Channel channel, Vec3 to, float seconds, std::function<Vec3(float)> detour) {
    auto tween = Whole(object, channel, to, seconds);
    // Linear, so that the detour unfolds at an even rate; a chained Easing() still replaces it.
    tween->ease = Ease::Linear;
    tween->detour = std::move(detour);
    return Tween::Start(std::move(tween));
}

Tween Hopping(Ref<Object> object, Channel channel, Vec3 to, float height, int hops, float seconds) {
    return Detouring(object, channel, to, seconds, [=](float progress) {
        // Each hop is a parabola, 0 at both ends and 1 in the middle. With 2 hops, progress 0.25
        // gives hop 0.5 and the full height; at progress 1 fract gives 0, so no height is left on
        // landing.
        const float hop = glm::fract(progress * static_cast<float>(std::max(hops, 1)));
        return kUp * (height * 4 * hop * (1 - hop));
    });
}

/// Visits `swings` offsets and comes back. `offsetOf` gets the swing's number and how much strength is left.
Tween Swinging(Ref<Object> object, Channel channel, float seconds, int rate,
               const std::function<Vec3(int, float)>& offsetOf, float (*pace)(float)) {
    // A rate of 10 over 0.5 seconds gives 5 swings and 6 stops. The loop fills stops 1 to 4, at
    // strengths 1, 0.8, 0.6 and 0.4; the first and last stay zero, so the motion begins and ends
    // at rest. The minimum of 2 leaves room for one stop away from it.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(rate) * seconds));
    std::vector<Vec3> stops(swings + 1);
    for (int i = 0; i + 1 < swings; ++i) stops[i + 1] = offsetOf(i, 1 - static_cast<float>(i) / swings);
    const auto detour = [=](float progress) {
        const float along = pace(progress) * static_cast<float>(swings);
        // At progress 1 `along` equals `swings`, and the cap keeps `swing + 1` inside the list.
        // Halfway through 5 evenly paced swings `along` is 2.5, which is three quarters of the way
        // from stop 2 to stop 3 once eased.
        const int swing = std::min(static_cast<int>(along), swings - 1);
        return Lerp(stops[swing], stops[swing + 1], Eased(Ease::OutQuad, along - static_cast<float>(swing)));
    };
    // A relative goal of zero makes the start its own goal, so only the detour moves the object.
    // The stops are already fixed, so loops repeat the same swings.
    return Detouring(object, channel, kZero, seconds, detour).Relative();
}

Tween Punch(Ref<Object> object, Channel channel, Vec3 by, float seconds, int rate, float rebound) {
    // Odd swings go to the other side. With a rebound of 0.5 and 5 swings the stops are 1, -0.4,
    // 0.6 and -0.2 times `by`; a rebound of 0 puts the odd ones at rest.
    const auto offsetOf = [&](int swing, float left) { return by * left * (swing % 2 ? -Clamp01(rebound) : 1); };
    // The first swings are the quickest.
    return Swinging(object, channel, seconds, rate, offsetOf, [](float t) { return std::pow(t, 0.65f); });
}

Tween Shake(Ref<Object> object, Channel channel, Vec3 strength, float seconds, int rate) {
    Vec3 last{0};
    const auto offsetOf = [&](int, float left) {
        // The mask drops axes without strength before normalizing, so they take no share of the
        // length. The next line turns round a direction that leans the same way as the last, so
        // that successive jolts change sides.
        const Vec3 direction = Normalized(RandomDirection() * glm::abs(glm::sign(strength)));
        last = Dot(direction, last) > 0 ? -direction : direction;
        return last * strength * left;
    };
    return Swinging(object, channel, seconds, rate, offsetOf, [](float t) { return t; });
}

} // namespace

Tween Tween::Move(Ref<Object> object, Vec3 to, float seconds) {
    return Start(Whole(object, kPosition, to, seconds));
}
Tween Tween::MoveX(Ref<Object> object, float to, float seconds) {
    return OneAxis(object, kPosition, kX, to, seconds);
}
Tween Tween::MoveY(Ref<Object> object, float to, float seconds) {
    return OneAxis(object, kPosition, kY, to, seconds);
}
Tween Tween::MoveZ(Ref<Object> object, float to, float seconds) {
    return OneAxis(object, kPosition, kZ, to, seconds);
}

Tween Tween::LocalMove(Ref<Object> object, Vec3 to, float seconds) {
    return Start(Whole(object, kLocalPosition, to, seconds));
}
Tween Tween::LocalMoveX(Ref<Object> object, float to, float seconds) {
    return OneAxis(object, kLocalPosition, kX, to, seconds);
}
Tween Tween::LocalMoveY(Ref<Object> object, float to, float seconds) {
    return OneAxis(object, kLocalPosition, kY, to, seconds);
}
Tween Tween::LocalMoveZ(Ref<Object> object, float to, float seconds) {
    return OneAxis(object, kLocalPosition, kZ, to, seconds);
}

Tween Tween::Scale(Ref<Object> object, Vec3 to, float seconds) {
    return Start(Whole(object, kScale, to, seconds));
}
Tween Tween::Scale(Ref<Object> object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}
Tween Tween::ScaleX(Ref<Object> object, float to, float seconds) {
    return OneAxis(object, kScale, kX, to, seconds);
}
Tween Tween::ScaleY(Ref<Object> object, float to, float seconds) {
    return OneAxis(object, kScale, kY, to, seconds);
}
Tween Tween::ScaleZ(Ref<Object> object, float to, float seconds) {
    return OneAxis(object, kScale, kZ, to, seconds);
}

Tween Tween::Rotate(Ref<Object> object, Vec3 degrees, float seconds, TurnKind turn) {
    return Turning(Whole(object, kEuler, degrees, seconds), turn);
}
Tween Tween::RotateX(Ref<Object> object, float degrees, float seconds, TurnKind turn) {
    return OneAngle(object, kEuler, kX, degrees, seconds, turn);
}
Tween Tween::RotateY(Ref<Object> object, float degrees, float seconds, TurnKind turn) {
    return OneAngle(object, kEuler, kY, degrees, seconds, turn);
}
Tween Tween::RotateZ(Ref<Object> object, float degrees, float seconds, TurnKind turn) {
    return OneAngle(object, kEuler, kZ, degrees, seconds, turn);
}

Tween Tween::LocalRotate(Ref<Object> object, Vec3 degrees, float seconds, TurnKind turn) {
    return Turning(Whole(object, kLocalEuler, degrees, seconds), turn);
}
Tween Tween::LocalRotateX(Ref<Object> object, float degrees, float seconds, TurnKind turn) {
    return OneAngle(object, kLocalEuler, kX, degrees, seconds, turn);
}
Tween Tween::LocalRotateY(Ref<Object> object, float degrees, float seconds, TurnKind turn) {
    return OneAngle(object, kLocalEuler, kY, degrees, seconds, turn);
}
Tween Tween::LocalRotateZ(Ref<Object> object, float degrees, float seconds, TurnKind turn) {
    return OneAngle(object, kLocalEuler, kZ, degrees, seconds, turn);
}

Tween Tween::Spin(Ref<Object> object, Vec3 axis, float degrees, float seconds) {
    // The tween counts an angle from 0 and turns this stored rotation by it at each step, so
    // rounding does not build up and spins beyond 360 degrees work.
    const auto start = std::make_shared<Quat>();
    const auto get = [=] {
        *start = object->LocalRotation();
        // `To` takes its value type from the getter, so a plain 0 would make this a tween of ints.
        return 0.f;
    };
    // Multiplying on the right turns about the object's own axis; the other order would use the
    // parent's.
    return To(
        object, get, [=](float angle) { object->SetLocalRotation(*start * AngleAxis(angle, axis)); }, degrees, seconds);
}

Tween Tween::Jump(Ref<Object> object, Vec3 to, float height, int hops, float seconds) {
    return Hopping(object, kPosition, to, height, hops, seconds);
}
Tween Tween::LocalJump(Ref<Object> object, Vec3 to, float height, int hops, float seconds) {
    return Hopping(object, kLocalPosition, to, height, hops, seconds);
}

// Local, so the object settles at its place under the parent even if the parent moves meanwhile.
Tween Tween::PunchPosition(Ref<Object> object, Vec3 by, float seconds, int rate, float rebound) {
    return Punch(object, kLocalPosition, by, seconds, rate, rebound);
}
Tween Tween::PunchScale(Ref<Object> object, Vec3 by, float seconds, int rate, float rebound) {
    return Punch(object, kScale, by, seconds, rate, rebound);
}
Tween Tween::PunchRotation(Ref<Object> object, Vec3 by, float seconds, int rate, float rebound) {
    return Punch(object, kLocalEuler, by, seconds, rate, rebound);
}

Tween Tween::ShakePosition(Ref<Object> object, Vec3 strength, float seconds, int rate) {
    return Shake(object, kLocalPosition, strength, seconds, rate);
}
Tween Tween::ShakeScale(Ref<Object> object, Vec3 strength, float seconds, int rate) {
    return Shake(object, kScale, strength, seconds, rate);
}
Tween Tween::ShakeRotation(Ref<Object> object, Vec3 strength, float seconds, int rate) {
    return Shake(object, kLocalEuler, strength, seconds, rate);
}

} // namespace dawdle
