/*
 * Moves the racers of the field and takes them through death, revival and finish. The player
 * follows a finger and a computer racer follows a drawn state, but both step through Advance and
 * then call onPlayRun, which also decides whether moving costs the racer its life.
 * m_CurrentRoleState ties the parts together: it sets the animation speed, the footsteps and what
 * a computer racer does next. InitAnimator must supply the figure and onInitRoleData the
 * controller, without which CanAct stays false.
 */
#include "squid/red_light/racer.h"

#include <array>

#include "engine/game_kit.h"
#include "engine/render/camera.h"
#include "publisher/plat_utils.h"
#include "shell/box.h"
#include "squid/common/common_zr.h"
#include "squid/red_light/wooden_man.h"

namespace dawdle {
namespace {

constexpr float kMostSpeedLost = 0.8f; ///< by a computer racer
constexpr float kDiveLength = 50;
constexpr float kDiveSpeed = 2;
constexpr float kSettleSeconds = 2;
constexpr float kTurnRoundSeconds = 0.4f;
constexpr int kShotVibration = 250, kWinVibration = 500;
constexpr AxisSet kAllAxes{true, true, true};

// The strip between the camera and the racer.
constexpr float kStripFar = -160, kStripNear = -2.5f, kStripHalfWidth = 17;
constexpr float kFadedAlpha = 0.5f;
constexpr const char* kScreenDoor = "SCREEN_DOOR";

constexpr std::array kFalls{"die_backwards", "die_fallingback", "die_flyingback", "die_swordandshield"};
constexpr std::array kDives{"dive_sprintingroll", "dive_standingdive", "dive_standtoroll"};

/// How one figure goes down.
struct Tumble {
    int modelId = 0;
    float height = 0;               ///< of the model, once it lies
    bool settles = false;           ///< reaches that height slowly
    const char* likelier = nullptr; ///< with `other`, the only falls that suit it
    const char* other = nullptr;
};

constexpr Tumble kTumbles[] = {
    {1, 0.00116f},
    {3, -0.006f, true, kFalls[1], kFalls[2]},
    {4, 0.0034f, true, kFalls[0], kFalls[1]},
    {5, 0.0034f, true, kFalls[0], kFalls[1]},
    {8, -0.002f, true},
    {9, -0.0044f, true, kFalls[1], kFalls[2]},
    {10, -0.003f, true},
};

Tumble TumbleOf(int modelId) {
    const auto* found = std::ranges::find(kTumbles, modelId, &Tumble::modelId);
    // A model that is not listed gets the defaults: height 0, set at once, and any of the falls.
    return found == std::end(kTumbles) ? Tumble() : *found;
}

const char* DrawAnimation(std::span<const char* const> names) {
    constexpr int kShare = 300;
    const int count = static_cast<int>(names.size());
    // Each name owns 300 draws. With three names, 650 / 300 picks index 2, and a draw of 900 would
    // give 3, which the minimum brings back to 2. The list must hold at least one name.
    return names[std::min(CommonZR::onGetRandomNumber(0, count * kShare) / kShare, count - 1)];
}

// A faded tree drops a share of its pixels rather than blending, so that its crowns and trunk do not show through
// one another.
void SetFaded(Object& tree, bool faded) {
    const auto renderer = tree.Get<MeshRenderer>();
    // CheckTres asks this for each tree in every frame, so a tree already in the wanted state is
    // left before its material is touched.
    if (!renderer || faded == (renderer->Tint().a < 1)) return;
    Material& material = renderer->OwnMaterial();
    material.SetKeyword(kScreenDoor, faded);
    material.blend = Blend::Opaque;
    material.color.a = faded ? kFadedAlpha : 1;
}

} // namespace

void PlayerController::OnStart() {
    m_rigidbody = object->Get<Body3D>();
    if (IsPlayer) m_PlayerDirectionObj = object->Find("director");
}

void PlayerController::InitAnimator() {
    // Fetched here as well as in OnStart, because onPlayIdle below needs the body whether or not
    // OnStart has run.
    m_rigidbody = object->Get<Body3D>();
    if (const auto anchor = object->Find(WoodenManController::kFigureAnchor); anchor->ChildCount() > 0) {
        characterModel = anchor->Child(0);
        m_Animator = characterModel->Get<Animator>();
        m_CapsuleCollider = characterModel->Get<CapsuleCollider3D>();
    }
    onPlayIdle();
    if (IsPlayer && m_Animator) m_Animator->realTime = true;
}

void PlayerController::onInitRoleData(int t_id, Ref<WoodenManController> t_WoodenManController) {
    RoleID = t_id;
    m_WoodenManController = t_WoodenManController;
    if (IsPlayer) return;
    // A computer racer loses up to four fifths of its speed: from 20 the draw lies between -16 and
    // 0, which leaves 4 to 20. The loss is taken from the present speed, so a second call would
    // slow it again.
    moveSpeed +=
        static_cast<float>(CommonZR::onGetRandomNumber(static_cast<int>(moveSpeed * -kMostSpeedLost), 0, RoleID));
}

float PlayerController::onPlayAnimation(const std::string& t_name, Action t_playovercb) {
    if (!m_Animator) return 0;
    // The state must be set before the call, as PASS doubles the speed. A length of 3 s then gives
    // a wait of 1.5 s.
    m_Animator->speed = m_CurrentRoleState == EOLESTATE::PASS ? kDiveSpeed : 1;
    m_Animator->Blend(t_name, 0);
    const float seconds = m_Animator->StateLength() / m_Animator->speed;
    // The old wait ends even when no new callback is given, so a fall also cancels whatever was
    // due after the animation before it.
    animationWait.Stop();
    if (t_playovercb) animationWait = StartRoutine(DetimeFunc(std::move(t_playovercb), seconds));
    return seconds;
}

void PlayerController::onPlayIdle(Action t_action) {
    onPlayAnimation("idle_1", std::move(t_action));
    // A kinematic body is not pushed about by others while it stands; onPlayRun releases it again.
    m_rigidbody->SetKinematic(true);
    m_CurrentRoleState = EOLESTATE::IDLE;
}

bool PlayerController::CanAct() const {
    return !onGetIsNoOperastate() && m_WoodenManController && m_WoodenManController->m_IsStartGame;
}

void PlayerController::OnFrame() {
    if (!IsPlayer) return;
    // Asked apart from CanAct, so trees go on fading and returning while the player can no longer
    // act.
    if (m_WoodenManController && m_WoodenManController->m_IsStartGame) CheckTres();
    if (CanAct() && Input::TouchCount() > 0) FollowFinger();
}

void PlayerController::OnLateFrame() {
    if (footsteps) footsteps->mute = !CanAct() || m_CurrentRoleState != EOLESTATE::RUNING;
}

void PlayerController::FollowFinger() {
    const Touch touch = Input::TouchAt(0);
    if (touch.phase == TouchPhase::Began) {
        m_logMouseDownPositon = touch.position;
        // The first frame of a touch only records its start. It takes no step and does not reach
        // onPlayRun, so putting a finger down is not yet moving.
        return;
    }
    if (touch.Lifted()) {
        onPlayIdle();
        m_rigidbody->velocity = kZero;
        return;
    }
    if (m_logMouseDownPositon == Vec2(0)) m_logMouseDownPositon = touch.position;
    m_WoodenManController->onSetUITipNodeState(false);
    // In the editor a held mouse button counts as a moving finger.
    if (touch.phase == TouchPhase::Moved || PlatUtils::isDebug()) {
        const Vec2 pull = Normalized(touch.position - m_logMouseDownPositon);
        Steer({pull.x, 0, pull.y});
    } else {
        // A resting finger keeps the racer going the way it last steered, and still counts as
        // moving in onPlayRun below.
        Advance(StepAlong(m_logbeformoveVec));
    }
    onPlayRun();
}

void PlayerController::Steer(Vec3 direction) {
    // The yaw is measured from +z towards +x: direction (1, 0, 0) gives 90 degrees and (0, 0, 1)
    // gives 0.
    Face(std::atan2(direction.x, direction.z) * kRadToDeg);
    Advance(StepAlong(direction));
    // Stored after the step, because StepAlong compares the new direction with the previous one.
    m_logbeformoveVec = direction;
}

Vec3 PlayerController::StepAlong(Vec3 direction) const {
    // Steering away must always work, or a finger that turns slowly would leave the racer stuck to the wall.
    if (!isWall || Dot(direction, wallNormal) > 0) return direction;
    // With a wall normal of (0, 0, -1) and (0.6, 0, 0.8) steered twice, both axes are cleared and
    // the racer stands. Had the last x been negative, the step would keep its x of 0.6 and slide
    // along the wall.
    if (direction.x * m_logbeformoveVec.x > 0) direction.x = 0;
    if (direction.z * m_logbeformoveVec.z > 0) direction.z = 0;
    return direction;
}

void PlayerController::Advance(Vec3 step) {
    object->Translate(step * Time::Delta() * moveSpeed);
}

void PlayerController::Face(float yaw) {
    // Only the child turns. The object's own axes stay put, and CheckTres measures its strip of
    // trees along them.
    object->Child(0)->SetEuler({0, yaw, 0});
    if (m_PlayerDirectionObj) m_PlayerDirectionObj->SetEuler({0, yaw, 0});
}

void PlayerController::onPlayRun() {
    const bool watched = m_WoodenManController && !m_WoodenManController->IsSafeState;
    // A racer that has won is exempt, and so is the player under Box::isWuDi(). Without a
    // controller nobody is watched.
    if (watched && !isWin && !(IsPlayer && Box::isWuDi())) {
        onKillRole();
        if (IsPlayer) m_WoodenManController->onSetGameResult(false);
        return;
    }
    onPlayAnimation("Running");
    m_rigidbody->SetKinematic(false);
    m_CurrentRoleState = EOLESTATE::RUNING;
}

void PlayerController::onKillRole() {
    if (onGetIsNoOperastate()) return;
    isDied = true;
    if (m_CapsuleCollider) m_CapsuleCollider->SetEnabled(false);
    // With its collider off nothing would carry the body any more, so the frozen axes hold it
    // where it was shot.
    m_rigidbody->freezePosition = m_rigidbody->freezeRotation = kAllAxes;
    onPlayDeath();
    onShot.Raise();
    if (!m_WoodenManController) return;
    m_WoodenManController->onShootMoveRole(object);
    m_WoodenManController->onRoleDieFunc();
    m_WoodenManController->onAddBloodstainPrefab(object->Position());
}

void PlayerController::onPlayDeath() {
    const Tumble tumble = TumbleOf(modelId);
    const char* fall = DrawAnimation(kFalls);
    // Model 3 takes die_fallingback for a draw of 5 or more and die_flyingback below that. Between
    // 1 and 10 this favours the first, by about five to four.
    if (tumble.likelier) fall = MyTool::GetRandomFloatNum(1, 10) >= 5 ? tumble.likelier : tumble.other;
    if (characterModel && tumble.settles) {
        allTweens.Add(Tween::LocalMoveY(characterModel, tumble.height, kSettleSeconds));
    } else if (characterModel) {
        characterModel->SetLocalY(tumble.height);
    }
    onPlayAnimation(fall);
    if (IsPlayer && m_WoodenManController) {
        m_WoodenManController->onLoseCameraAniamtion();
        CommonZR::onPlayIphoneShakeByTime(kShotVibration);
    }
    m_CurrentRoleState = EOLESTATE::DEATH;
}

void PlayerController::Revive() {
    isDied = false;
    onPlayIdle();
    if (m_CapsuleCollider) m_CapsuleCollider->SetEnabled(true);
    // Revival lifts the full lock that onKillRole set but keeps y fixed, so the racer moves over
    // the field without changing height.
    m_rigidbody->freezePosition = {.y = true};
    m_rigidbody->freezeRotation = kAllAxes;
    if (!characterModel) return;
    // Takes back the height that the fall gave the figure.
    characterModel->SetLocalPosition(kZero);
    characterModel->SetLocalRotation({});
}

void PlayerController::OnContactEnter(const Contact3D& contact) {
    if (contact.other->tag == "Ground") {
        isWall = true;
        wallNormal = contact.normal;
    }
    // The dive carries the racer through the finish, which may touch it again on the way.
    if (contact.other->tag != "Win" || onGetIsNoOperastate()) return;
    isWin = true;
    m_rigidbody->SetKinematic(false);
    onPlayPassLevel();
    onFinish.Raise();
}

void PlayerController::OnContactExit(const Contact3D& contact) {
    if (contact.other->tag == "Ground") isWall = false;
}

void PlayerController::onPlayPassLevel() {
    // Set before the animation is asked for, so that the dive runs at its own speed. The returned
    // seconds also time the slide, so that both end together: a 2 s dive at double speed covers
    // its 50 units in 1 s.
    m_CurrentRoleState = EOLESTATE::PASS;
    const float seconds = onPlayAnimation(DrawAnimation(kDives), [this] { onPlayWin(); });
    onPassLevelMoveAnimation(seconds, [this] {
        // It cheers towards the field, where the camera is.
        Tween::RotateY(object->Child(0), 180, kTurnRoundSeconds);
        if (IsPlayer) m_WoodenManController->onWinCameraAniamtion();
    });
}

void PlayerController::onPassLevelMoveAnimation(float t_movetime, Action t_action) {
    Tween::MoveZ(object, object->Position().z + kDiveLength, t_movetime)
        .Easing(Ease::Linear)
        .OnComplete(this, std::move(t_action));
}

void PlayerController::onPlayWin() {
    const bool rallies = CommonZR::onGetRandomNumber(0, 1000) >= 500;
    if (IsPlayer) {
        m_WoodenManController->onSetGameResult(true);
        CommonZR::onPlayIphoneShakeByTime(kWinVibration);
    }
    m_CurrentRoleState = EOLESTATE::WIN;
    // The cheer repeats itself: its end plays the idle animation, whose end calls onPlayWin again
    // with a new draw. This method therefore runs more than once for a racer, until another
    // animation request stops the wait.
    onPlayAnimation(rallies ? "happy_rallying" : "happy_cheering", [this] { onPlayIdle([this] { onPlayWin(); }); });
}

void PlayerController::CheckTres() {
    const auto& starts = m_WoodenManController->checkStartPoints;
    const auto& ends = m_WoodenManController->checkEndPoints;
    std::vector<Ref<Object>> rayDangTrees;
    // Starts and ends are paired by index, and a surplus on either side is ignored.
    for (std::size_t i = 0; i < std::min(starts.size(), ends.size()); ++i) {
        const Vec3 from = starts[i]->Position(), to = ends[i]->Position();
        // The ray ends at the paired point, so trees behind it are not counted.
        for (const Hit3D& hit : Physics3D::RaycastAll({from, Normalized(to - from)}, Distance(from, to))) {
            if (hit.object->name.find("Tree_") != std::string::npos) rayDangTrees.push_back(hit.object);
        }
    }
    const bool dollInView = BossIsInCameraView();
    for (const auto& tree : allTrees) {
        const Vec3 place = object->ToLocal(tree->Position());
        // In the racer's own space, a tree at x = 10, z = -50 lies in the strip and fades, while
        // one at x = 20 does not unless it hides the doll.
        const bool hidesRacer = place.z >= kStripFar && place.z <= kStripNear && std::abs(place.x) <= kStripHalfWidth;
        const bool hidesDoll = dollInView && std::ranges::find(rayDangTrees, tree) != rayDangTrees.end();
        // Called for clear trees too, since this is what makes a tree solid again once it hides
        // nothing.
        SetFaded(*tree, hidesRacer || hidesDoll);
    }
}

bool PlayerController::BossIsInCameraView() const {
    const Camera* camera = Camera::Main();
    return camera && camera->Sees(m_WoodenManController->bossRender->WorldBounds());
}

REGISTER_COMPONENT(PlayerController, IsPlayer, moveSpeed, m_logbeformoveVec, isWall, isDied, isWin, RoleID, modelId,
                   footsteps, onShot, onFinish);

namespace ZR {

void EnemyAICtrl::onSetRandomState(bool issafe) {
    constexpr int kDraws = 10000, kStandAtGreen = 999, kStandAtRed = 6999;
    if (IsPlayer) return;
    // A draw of 5000 runs when it is safe and stands when it is not. About nine draws in ten run
    // in the first case, three in ten in the second.
    const bool runs = CommonZR::onGetRandomNumber(0, kDraws, RoleID) > (issafe ? kStandAtGreen : kStandAtRed);
    m_CurrentRoleState = runs ? EOLESTATE::RUNING : EOLESTATE::IDLE;
}

void EnemyAICtrl::OnFrame() {
    if (!CanAct()) return;
    if (m_CurrentRoleState == EOLESTATE::IDLE) return onPlayIdle();
    // A racer blocked by a wall leaves before onPlayRun, so it is not judged as moving while it
    // cannot step forward.
    if (m_CurrentRoleState != EOLESTATE::RUNING || StepAlong(kForward) == kZero) return;
    Face(0);
    Advance(kForward);
    m_logbeformoveVec = kForward;
    onPlayRun();
}

REGISTER_DERIVED(EnemyAICtrl, PlayerController);

} // namespace ZR
} // namespace dawdle
