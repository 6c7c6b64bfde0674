/*
 * Moves a computer racer by a state and a control flag that the race controller also sets. In the
 * dash and the free run, OnFrame settles a direction and Move writes it straight into the body's
 * velocity. When a trigger takes control away during the free run, those writes stop, so impulses
 * and gravity carry the body until a control zone hands it back.
 */
#include "squid/race/ai_racer.h"

#include "engine/game_kit.h"
#include "shell/tool.h"
#include "squid/race/race.h"
#include "squid/race/runner.h"

namespace dawdle {
namespace {

constexpr float kRaceSpeed = 1.5f;
constexpr float kSwerve = 0.3f;
constexpr float kShortestSwerve = 2, kLongestSwerve = 3;
constexpr float kLavaSinkSeconds = 0.3f;
constexpr float kFallGravity = 1;
constexpr float kJumpImpulse = 10;

} // namespace

void kuPao_ai::OnStart() {
    moveSpeed = kRaceSpeed;
    rb = object->Get<Body3D>();
    // A full timer makes the first free-running frame pick a swerve at once, not after checkTime.
    checkTimer = checkTime;
    xueObj = object->Find("BloodstainPrefab");
}

void kuPao_ai::OnFrame() {
    if (ai_State == ai_state::dieIdle) return;
    if (ai_State == ai_state::gamaing_randMove && canControl) {
        RunFreely();
    } else if (ai_State == ai_state::startDash) {
        t_normalized = kForward;
        Move();
    }
    CheckStuck();
}

void kuPao_ai::RunFreely() {
    checkTimer += Time::Delta();
    if (checkTimer >= checkTime) {
        checkTimer = 0;
        checkTime = MyTool::GetRandomFloatNum(kShortestSwerve, kLongestSwerve);
        t_normalized = {MyTool::GetRandomFloatNum(-kSwerve, kSwerve), 0, 1};
    }
    Move();
}

void kuPao_ai::Move() {
    if (animator) animator->Play("Running");
    if (playerModel) playerModel->SetEuler({0, RunnerYaw(t_normalized), 0});
    // The racer travels against its direction vector: x = 0.3 at speed 1.5 gives (-0.45, 0, -1.5).
    // The vertical speed is overwritten too, so a jump or fall builds up only while Move is not
    // called.
    if (rb) rb->velocity = -t_normalized * moveSpeed;
    m_logbeformoveVec = t_normalized;
}

void kuPao_ai::CheckStuck() {
    if (ai_State != ai_state::gamaing_randMove || !canControl || !canCheckIsKaZhu) return;
    // Keeps one probe pending at a time. Free running covers about 0.75 units in its half second,
    // so 0.1 or less means blocked.
    canCheckIsKaZhu = false;
    const Vec3 from = object->Position();
    MyTool::DelayToDo(
        [this, from] {
            if (Distance(object->Position(), from) <= kStuckDistance) {
                ai_State = ai_state::gamaing_randMove;
                t_normalized.x = -t_normalized.x;
                // Gives the mirrored direction a whole interval before RunFreely draws a new one.
                checkTimer = 0;
            }
            canCheckIsKaZhu = true;
        },
        kStuckSeconds, allTweens);
}

void kuPao_ai::StopMove() {
    if (animator) animator->Play("idle_1");
    if (rb) rb->velocity = kZero;
}

void kuPao_ai::OnPhysicsStep() {
    if (rb && rb->IsDynamic()) rb->AddForce(-kUp * gravity, ForceKind::Acceleration);
}

void kuPao_ai::EnterTrigger(const std::string& name) {
    if (name == "lineEnd") {
        // Only the player's runner can finish.
    } else if ((name == "turnUpTriger_1" || name == "turnUpTriger_2") && canControl) {
        // Control must go first, or the next RunFreely would overwrite the impulse. It also makes
        // a second pad do nothing in flight.
        canControl = false;
        rb->velocity = kZero;
        rb->AddForce(object->Forward() * kJumpImpulse, ForceKind::Impulse);
    } else if (name == "ground_yanJiang_triger") {
        MyTool::DelayToDo(
            [this] {
                rb->SetKinematic(true);
                isDie = true;
                object->SetActive(false);
            },
            kLavaSinkSeconds, allTweens);
    }

    // These names are matched by substring, so numbered copies of a zone work too.
    if (Contains(name, "FallTriger")) {
        canControl = false;
        if (playerModel) playerModel->SetLocalPosition({0, kFallenModelDrop, 0});
        if (animator) animator->Blend("Falling", 0);
        gravity = kFallGravity;
    } else if (Contains(name, "canNotControlTriger")) {
        canControl = false;
    } else if (Contains(name, "canControlTriger_1")) {
        GiveControlBack(hasTouchcanControlTriger_1);
    } else if (Contains(name, "canControlTriger_2")) {
        GiveControlBack(hasTouchcanControlTriger_2);
    }
}

void kuPao_ai::GiveControlBack(bool& used) {
    GiveControlBackOnce(*this, used);
}

void kuPao_ai::OnContactEnter(const Contact3D& contact) {
    if (contact.other->name != "ground_stone") return;
    if (xueObj) xueObj->SetActive(true);
    if (rb) rb->SetKinematic(true);
    if (animator) animator->SetEnabled(false);
    // Ends the frame work, and LetAisRun passes over a racer that was hit during the dash.
    ai_State = ai_state::dieIdle;
}

REGISTER_COMPONENT(kuPao_ai, ai_State, moveSpeed, animator, playerModel, gravity, canControl, isDie, t_normalized,
                   checkTime, checkTimer, canCheckIsKaZhu, hasTouchcanControlTriger_1, hasTouchcanControlTriger_2,
                   StopMove);

} // namespace dawdle
