/*
 * Takes one runner through the race, from steering to a win or a death. A held pointer becomes a
 * velocity each frame, and each physics step adds a further downward pull. Triggers and contacts
 * set canControl, isDie and isWin, which decide what may still happen. Wins and most deaths then
 * run through delays that are handed allTweens and end in a call to kuPao_SumControl_1; OnDisable
 * kills that list.
 */
#include "squid/race/runner.h"

#include <charconv>

#include "engine/game_kit.h"
#include "shell/box.h"
#include "squid/common/common_zr.h"
#include "squid/common/level_base.h"
#include "squid/race/race.h"

namespace dawdle {
namespace {

constexpr float kLavaSinkSeconds = 0.3f, kLavaDecision = 1;
constexpr float kStoneDecision = 2;
constexpr float kDeathPause = 3;
constexpr float kWinPause = 4;
constexpr float kWinTurnSeconds = 0.2f;
constexpr float kFallGravity = 1;
constexpr float kFallenModelDrop = -8.09f;
constexpr float kPassLevelRun = 50;
constexpr int kWinVibration = 500;
constexpr std::string_view kObstacleTag = "kuPao_obstacle";

/// The whole number at the start of the second "_"-separated field of a name.
std::optional<int> FallNumber(const std::string& name) {
    // "FallTriger_12_b" gives 12, since parsing stops at the first character that is no digit. A
    // name without "_", with no number right after it, or with one too large for an int gives
    // nothing.
    const auto first = name.find('_');
    if (first == std::string::npos) return {};
    const char* begin = name.data() + first + 1;
    int number = 0;
    const auto [end, error] = std::from_chars(begin, name.data() + name.size(), number);
    if (error != std::errc()) return {};
    return number;
}

/// The deaths in the order of a draw from 0 to 1200.
std::string_view DeathFor(int draw) {
    // Each name gets 300 draws: 299 is still the first and 300 the second. The last takes
    // everything from 900 up, a draw of 1200 included.
    if (draw < 300) return "die_backwards";
    if (draw < 600) return "die_fallingback";
    if (draw < 900) return "die_flyingback";
    return "die_swordandshield";
}

} // namespace

float RunnerYaw(Vec3 direction) {
    // The angle carries no sign, so the side of x supplies it. Direction +x gives 90 + 180 = 270,
    // -x gives -90 + 180 = 90, and +z gives 180.
    const float angle = Angle(kForward, direction);
    return (direction.x < 0 ? -angle : angle) + 180;
}

void kuPao_player::OnStart() {
    gravity = 10;
}

Routine kuPao_player::DetimeFunc(Action t_cb, float t_second) {
    return dawdle::DetimeFunc(std::move(t_cb), t_second);
}

float kuPao_player::onPlayAnimation(const std::string& t_name, Action t_playovercb) {
    // Without an animator the callback is dropped, not run at once, so nothing that waits on it
    // follows.
    if (!m_Animator) return 0;
    m_Animator->speed = 1;
    // The wait is that of the state that played until now, which the request has not yet replaced.
    const float seconds = m_Animator->StateLength();
    m_Animator->Blend(t_name, 0);
    animationWait.Stop();
    animationWait = StartRoutine(DetimeFunc(std::move(t_playovercb), seconds));
    return seconds;
}

void kuPao_player::onPlayRun() {
    onPlayAnimation("Running");
}

void kuPao_player::onPlayIdle(Action t_action) {
    onPlayAnimation("idle_1", std::move(t_action));
}

void kuPao_player::OnFrame() {
    if (IsPlayer && canControl && kuPao_SumControl_1 && kuPao_SumControl_1->isGameing) ControlPlayer();
}

void kuPao_player::ControlPlayer() {
    if (Input::PointerHeld()) {
        const Vec2 at = Input::PointerPosition();
        // Zero stands for no touch recorded yet. It lets a finger that was already down when
        // control arrived start its drag from where it is first seen.
        if (Input::PointerPressed() || m_logMouseDownPositon == Vec2(0)) m_logMouseDownPositon = at;
        Steer(at - m_logMouseDownPositon);
    }
    if (Input::PointerReleased()) {
        onPlayIdle();
        rb->velocity = kZero;
    }
}

void kuPao_player::Steer(Vec2 drag) {
    // In the frame of the press the drag is zero and has no direction to normalise, so the runner
    // gets no speed from it.
    const Vec2 pull = drag == Vec2(0) ? Vec2(0) : Normalized(drag);
    const Vec3 direction{pull.x, 0, pull.y};
    Vec3 used = direction;
    if (isWall) {
        // Equal signs mean pushing the same way as before. After (0.6, 0, 0.8), a direction of
        // (0.8, 0, -0.6) loses its x but keeps its z, so the runner slides along the wall.
        if (m_logbeformoveVec.x * direction.x > 0) used.x = 0;
        if (m_logbeformoveVec.z * direction.z > 0) used.z = 0;
    }
    const float yaw = RunnerYaw(direction);
    if (playerModel) playerModel->SetEuler({0, yaw, 0});
    if (m_PlayerDirectionObj) m_PlayerDirectionObj->SetEuler({0, yaw, 0});
    rb->velocity = Vec3(-used.x, 0, -used.z) * moveSpeed;
    // The full direction is kept, not the reduced one. A zeroed axis stored here would make the
    // next product zero and let the push through one frame later.
    m_logbeformoveVec = direction;
    onPlayRun();
}

void kuPao_player::OnPhysicsStep() {
    // The pull is 10 from OnStart on and drops to 1 in playFalling. A body that SetFrozen made
    // kinematic is passed over.
    if (rb && rb->IsDynamic()) rb->AddForce(-kUp * gravity, ForceKind::Acceleration);
}

void kuPao_player::SetFrozen(bool frozen) {
    if (!rb) return;
    rb->SetKinematic(frozen);
    if (frozen) rb->velocity = kZero;
}

void kuPao_player::OnTriggerEnter(const Contact3D& contact) {
    EnterTrigger(contact.other->name);
}

void kuPao_player::EnterTrigger(const std::string& name) {
    Log::Info("onTriggerEnter: {}", name);
    if (name == "lineEnd") {
        // A runner that dies on the line has lost.
        if (!isDie) onPlayPassLevel();
    } else if ((name == "turnUpTriger_1" || name == "turnUpTriger_2") && canControl) {
        // Control goes first, because Steer overwrites the whole velocity and would wipe out the
        // leap. Clearing the velocity makes the leap the same from any running speed.
        canControl = false;
        rb->velocity = kZero;
        rb->AddForce(rb->object->Forward() * kJumpImpulse, ForceKind::Impulse);
    } else if (name == "ground_yanJiang_triger") {
        // Once dead, the runner only finishes the death it has.
        if (!isDie) {
            onDie();
            if (kuPao_CamFollow_1) kuPao_CamFollow_1->SetEnabled(false);
            // The body moves on for 0.3 s before it is frozen, and the decision follows 1 s later,
            // 1.3 s after the touch.
            MyTool::DelayToDo(
                [this] {
                    SetFrozen(true);
                    MyTool::DelayToDo([this] { OpenFuHuoUI(); }, kLavaDecision, allTweens);
                },
                kLavaSinkSeconds, allTweens);
        }
    } else if (Contains(name, "canControlTriger_1")) {
        GiveControlBack(hasTouchcanControlTriger_1);
    } else if (Contains(name, "canControlTriger_2")) {
        GiveControlBack(hasTouchcanControlTriger_2);
    }

    // This chain is separate from the one above, so a name may match in both.
    if (Contains(name, "FallTriger")) {
        if (isDie) return;
        onDie();
        // No decision is scheduled here: it comes from Touch, when the falling body lands on
        // "ground_stone".
        playFalling();
        const auto number = FallNumber(name);
        const auto& points = kuPao_SumControl_1->fuHuoPoints_fall;
        // Names count from 1 and the list from 0, so number 3 takes points[2]. A number out of
        // range leaves the earlier revive point in place.
        if (number && *number >= 1 && *number <= static_cast<int>(points.size())) {
            kuPao_SumControl_1->fuHuoPoint = points[*number - 1];
        } else {
            Log::Warning("No revive point for the fall {}", name);
        }
    } else if (Contains(name, "canNotControlTriger")) {
        canControl = false;
        if (m_PlayerDirectionObj) m_PlayerDirectionObj->SetActive(false);
    }
}

void kuPao_player::GiveControlBack(bool& used) {
    // The flag is tested before the next call, which receives it by reference and may change it.
    if (!used && m_PlayerDirectionObj) m_PlayerDirectionObj->SetActive(true);
    GiveControlBackOnce(*this, used);
}

void kuPao_player::OnContactEnter(const Contact3D& contact) {
    Touch(*contact.other);
}

void kuPao_player::Touch(const Object& other) {
    // isDie is not asked here, because a runner that fell was already marked dead at the trigger
    // and still needs its decision.
    if (other.name == "ground_stone") {
        SetFrozen(true);
        if (xueObj) xueObj->SetActive(true);
        if (m_Animator) m_Animator->SetEnabled(false);
        MyAudios::Instance()->PlaySound(paGroungSound.Next());
        MyTool::DelayToDo([this] { OpenFuHuoUI(); }, kStoneDecision, allTweens);
    }
    // Box::isWuDi() spares the runner from obstacles alone; lava and falls do not ask it.
    if (other.tag == kObstacleTag && !Box::isWuDi() && !isDie) {
        SetFuHuoPointOnObstacle();
        onDie();
        PlayScream();
        SetFrozen(true);
        onPlayDeath();
    }
}

void kuPao_player::onDie() {
    isDie = true;
    canControl = false;
    if (!kuPao_SumControl_1) return;
    // Clearing this closes the gate in OnFrame, so the pointer steers no more.
    kuPao_SumControl_1->isGameing = false;
    kuPao_SumControl_1->kuPao_gameUI->SetActive(false);
}

void kuPao_player::PlayScream() {
    MyAudios::Instance()->PlaySound(playerScreemSound.Next());
}

void kuPao_player::playFalling() {
    gravity = kFallGravity;
    if (m_Animator) m_Animator->Blend("Falling", 0);
    if (playerModel) playerModel->SetLocalPosition({0, kFallenModelDrop, 0});
    PlayScream();
}

void kuPao_player::onPlayDeath() {
    const auto death = DeathFor(CommonZR::onGetRandomNumber(0, 1200));
    // The 3 s pause begins only when the animation's wait is over, so the decision comes after
    // both.
    onPlayAnimation(std::string(death),
                    [this] { MyTool::DelayToDo([this] { OpenFuHuoUI(); }, kDeathPause, allTweens); });
}

void kuPao_player::SetFuHuoPointOnObstacle() {
    const auto& points = kuPao_SumControl_1->MapRevivePoints();
    const Vec3 here = object->Position();
    const auto nearest = [&](Ref<Object> besides) {
        Ref<Object> found;
        for (const auto& point : points) {
            if (point == besides) continue;
            // At equal distances the point earlier in the list stays. The search for the second
            // skips the first by passing it as `besides`.
            if (!found || Distance(point->Position(), here) < Distance(found->Position(), here)) found = point;
        }
        return found;
    };
    const auto first = nearest({});
    if (!first) return;
    const auto second = nearest(first);
    // The greater z wins: with the nearest at z = 40 and the next at 25 the nearest is chosen,
    // with 25 and 40 the next one. A lone point is taken as it is, and with no points at all the
    // old choice stands.
    const auto chosen = !second || first->Position().z > second->Position().z ? first : second;
    kuPao_SumControl_1->fuHuoPoint = chosen;
    Log::Info("复活点名称： {}", chosen->name);
    Log::Info("复活点地图： {}", chosen->Parent() ? chosen->Parent()->name : "");
}

void kuPao_player::OpenFuHuoUI() {
    // A remaining time of exactly the limit already counts as too late.
    if (kuPao_SumControl_1->remainTime <= kuPao_SumControl::kTooLateToRevive) {
        kuPao_SumControl_1->ToGameFailCB();
    } else {
        kuPao_SumControl_1->onSmallGameLoseCB();
    }
}

void kuPao_player::onPlayPassLevel() {
    // The exchange returns the old value while setting the new one, so only the first crossing
    // goes on to the win.
    if (std::exchange(isWin, true)) return;
    canControl = false;
    onPlayWin();
}

void kuPao_player::onPlayWin() {
    if (kuPao_SumControl_1) kuPao_SumControl_1->kuPao_gameUI->SetActive(false);
    const auto cheer = [this] {
        const int draw = CommonZR::onGetRandomNumber(0, 1000);
        if (IsPlayer) CommonZR::onPlayIphoneShakeByTime(kWinVibration);
        Log::Info("on player win");
        onPlayAnimation(draw >= 500 ? "happy_rallying" : "happy_cheering", [this] {
            MyTool::DelayToDo([this] { kuPao_SumControl_1->onSmallGameWinCB(); }, kWinPause, allTweens);
        });
    };
    // The win is reported at the end of a chain: the 0.2 s turn, the wait of the cheering
    // animation, then a 4 s pause.
    allTweens.Add(Tween::LocalRotate(playerModel, {0, 180, 0}, kWinTurnSeconds)).OnComplete(this, cheer);
}

void kuPao_player::onPassLevelMoveAnimation(float t_movetime, Action t_action) {
    allTweens.Add(Tween::MoveZ(object, object->Position().z + kPassLevelRun, t_movetime))
        .Easing(Ease::Linear)
        .OnComplete(this, std::move(t_action));
}

REGISTER_COMPONENT(kuPao_player, IsPlayer, m_PlayerDirectionObj, m_Animator, playerModel, rb, moveSpeed,
                   m_logbeformoveVec, isWall, kuPao_SumControl_1, gravity, canControl, playerScreemSound, paGroungSound,
                   kuPao_CamFollow_1, xueObj, isDie, isWin, hasTouchcanControlTriger_1, hasTouchcanControlTriger_2);

} // namespace dawdle
