/*
 * Animates the moving pieces of the course, one kind per component. OnStart takes the difficulty
 * from the race above it and looks up the child part that its kind moves; Step then turns or
 * slides that part each frame and flips a direction flag at the limits. Spikes are the exception:
 * a tween sequence that restarts itself moves them, and Step leaves them alone.
 */
#include "squid/race/obstacle.h"

#include "engine/game_kit.h"
#include "squid/race/race.h"

namespace dawdle {
namespace {

constexpr float kFullTurn = 360;
constexpr float kWheelLeft = -2, kWheelRight = 0.1f;
constexpr float kHammerLow = 295, kHammerHigh = 358;
constexpr float kAxeLow = 120, kAxeHigh = 240;
constexpr float kSpikeRest = 2, kSpikeMove = 1;

/// A local Euler angle as the engine reports it, from 0 to 360.
float Degrees(float angle) {
    return Repeat(angle, kFullTurn);
}

bool Within(float angle, float low, float high) {
    return angle >= low && angle <= high;
}

/// Turns a part about its z axis, down to `low` degrees while the flag is up and back up to `high` while it is down.
void Swing(const Ref<Object>& part, bool& turningDown, float step, float low, float high) {
    if (!part) return;
    part->Rotate({0, 0, turningDown ? -step : step});
    // The limits are tested after the turn, so a part may overshoot by up to one step. With the
    // hammer's default 1.4 that reaches at most 359.4; a step above 2 could carry it from below
    // 358 past 360, where the angle reads as small and the upper limit is missed.
    const float z = Degrees(part->LocalEuler().z);
    if (turningDown && z <= low) turningDown = false;
    if (!turningDown && z >= high) turningDown = true;
}

} // namespace

// The difficulty is read once, so a later change of curDiff does not reach this piece. Without a
// race among the parents, hardLevel keeps its own value.
void kuPao_Obstacle::OnStart() {
    // The race's controller holds the difficulty that the launcher handed it.
    if (const auto race = object->GetInParents<kuPao_SumControl>()) hardLevel = race->curDiff;
    switch (obstacleType) {
        case ObstacleType::chiLun:
            chiLunLunZiPar = object->Find("lunPar");
            if (chiLunLunZiPar) chiLunLunZi = chiLunLunZiPar->Find("lun");
            break;
        case ObstacleType::chuiZi:
            chuiZiTou = object->Find("tou");
            break;
        case ObstacleType::diaoFu:
            fuZi = object->Find("fuZi");
            break;
        case ObstacleType::dingZi:
            // Below difficulty 4 no sequence starts and the spikes stay where they were placed.
            if (hardLevel >= kHardFrom) StartSpikeCycle();
            break;
        case ObstacleType::luoShuang:
            luoShuan_chiZi = object->Find("chiZi");
            if (luoShuan_chiZi && hardLevel >= kHardFrom && luoShuan_index != 0) {
                luoShuan_chiZi->SetLocalScale({1, 2, 1});
            }
            break;
        case ObstacleType::bangZi:
            break;
    }
}

void kuPao_Obstacle::Step(float frameSeconds) {
    switch (obstacleType) {
        case ObstacleType::bangZi:
            object->Rotate({0, kSpinSpeed * frameSeconds, 0});
            break;
        case ObstacleType::chiLun: {
            if (!chiLunLunZiPar) break;
            // The flag means towards negative x. At the default speed the 2.1 units between the
            // limits take about 140 frames, while the spin follows elapsed time.
            const float way = chiLunIsTurnRight ? -1.f : 1.f;
            chiLunLunZiPar->Translate({way * chiLunMoveSpeed, 0, 0});
            if (chiLunLunZi) chiLunLunZi->Rotate({0, 0, -way * kSpinSpeed * frameSeconds});
            const float x = chiLunLunZiPar->LocalPosition().x;
            if (chiLunIsTurnRight && x <= kWheelLeft) chiLunIsTurnRight = false;
            if (!chiLunIsTurnRight && x >= kWheelRight) chiLunIsTurnRight = true;
            break;
        }
        case ObstacleType::chuiZi:
            Swing(chuiZiTou, chuiZiIsTurnDown, chuiZiMoveSpeed, kHammerLow, kHammerHigh);
            break;
        case ObstacleType::diaoFu:
            Swing(fuZi, diaoFu_IsTurnRight, diaoFu_MoveSpeed, kAxeLow, kAxeHigh);
            break;
        case ObstacleType::luoShuang:
            SwingArm();
            break;
        case ObstacleType::dingZi:
            break;
    }
}

void kuPao_Obstacle::SwingArm() {
    if (!luoShuan_chiZi) return;
    // These three indices replace leftVal and rightVal on each call; another index uses the stored
    // values.
    if (luoShuan_index == 1) {
        leftVal = 272;
        rightVal = 358;
    } else if (luoShuan_index == 0) {
        leftVal = 272;
        rightVal = 88;
    } else if (luoShuan_index == -1) {
        leftVal = 2;
        rightVal = 88;
    }
    const float before = Degrees(luoShuan_chiZi->LocalEuler().x);
    // Range 0 runs from 272 through 0 to 88, so comparing with a limit is not enough: at 300 with
    // the flag up, x >= 88 already holds. The angle before the turn must lie on the side of the
    // limit being approached, and 300 is outside 0 to 150, so the arm does not reverse.
    const bool sidePasses =
        luoShuan_index != 0 || (luoShuan_IsTurnRight ? Within(before, 0, 150) : Within(before, 180, 359));
    luoShuan_chiZi->Rotate({luoShuan_IsTurnRight ? -luoShuan_MoveSpeed : luoShuan_MoveSpeed, 0, 0});
    const float x = Degrees(luoShuan_chiZi->LocalEuler().x);
    if (luoShuan_IsTurnRight && sidePasses && x >= rightVal) {
        luoShuan_IsTurnRight = false;
    } else if (!luoShuan_IsTurnRight && sidePasses && x <= leftVal) {
        luoShuan_IsTurnRight = true;
    }
}

void kuPao_Obstacle::StartSpikeCycle() {
    diCiStartWorldPos = object->Position();
    diCiShowPosY = diCiStartWorldPos.y;
    diCiHidePosY = diCiShowPosY - kSpikeDrop;
    object->SetPosition(diCiStartWorldPos);
    // One cycle lasts six seconds: rest, sink, rest, rise. It ends at the height it began from, so
    // reading the position again for the next cycle adds no drift.
    Tween::Sequence(allTweens)
        .AppendInterval(kSpikeRest)
        .Append(Tween::MoveY(object, diCiHidePosY, kSpikeMove))
        .AppendInterval(kSpikeRest)
        .Append(Tween::MoveY(object, diCiShowPosY, kSpikeMove))
        .OnComplete(allTweens, [this] { StartSpikeCycle(); });
}

REGISTER_COMPONENT(kuPao_Obstacle, obstacleType, chiLunIsTurnRight, chuiZiIsTurnDown, diaoFu_IsTurnRight,
                   luoShuan_IsTurnRight, chiLunMoveSpeed, chuiZiMoveSpeed, diaoFu_MoveSpeed, luoShuan_index,
                   luoShuan_MoveSpeed, hardLevel, diCiShowPosY, diCiHidePosY, leftVal, rightVal);

} // namespace dawdle
