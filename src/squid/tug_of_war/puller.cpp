/*
 * Poses the figures on the rope and carries a beaten one through its fall. A pose request plays an
 * animator state, records it and, for resting and pulling, sets the figure's place beside the
 * rope. A drag tween ends in the death pose with gravity on, and touching an object tagged Ground
 * then lays the figure flat and freezes it. The finish trigger notes who entered during play, and
 * the difficulty menu hides itself on a click.
 */
#include "squid/tug_of_war/puller.h"

#include "engine/game_kit.h"
#include "shell/box.h"
#include "squid/common/common_zr.h"
#include "squid/tug_of_war/tug_of_war.h"

namespace dawdle {
namespace {

constexpr float kRestingDistance = 0.4f;
constexpr float kPullingDistance = 0.22f;
constexpr float kDropSpeed = 20;
constexpr int kLandingShake = 250; ///< milliseconds

} // namespace

void BHPlayerController::onInitRoleData(int t_id, Ref<BHManController> t_BHController) {
    RoleID = t_id;
    m_BHController = t_BHController;
}

Ref<Animator> BHPlayerController::FigureAnimator() const {
    return object->ChildCount() > 0 ? object->Child(0)->Get<Animator>() : Ref<Animator>();
}

// The two signs multiply, so neighbours in a group stand on opposite sides and the teams mirror
// each other: at 0.22, the SELF figure with sibling index 1 gets z -0.22 and an enemy with index 1
// gets +0.22.
void BHPlayerController::StandBesideRope(float distance) {
    const float team = m_RoleEnum == TeamStateEnum::SELF ? 1 : -1;
    const float place = object->SiblingIndex() % 2 == 0 ? 1 : -1;
    object->SetLocalZ(team * place * distance);
}

void BHPlayerController::onPlayAniamtionByEnum(BHEOLESTATE t_enum, Action t_action) {
    switch (t_enum) {
        case BHEOLESTATE::IDLE:
            return onPlayIdle(std::move(t_action));
        case BHEOLESTATE::MOVE:
            return onPlayMove();
        case BHEOLESTATE::DEATH:
            return onPlayDeath();
    }
}

void BHPlayerController::onPlayIdle(Action t_action) {
    // State names and enum names differ: IDLE plays "move", while MOVE plays "action".
    onPlayAnimation("move", std::move(t_action));
    m_CurrentRoleState = BHEOLESTATE::IDLE;
    StandBesideRope(kRestingDistance);
}

void BHPlayerController::onPlayMove() {
    onPlayAnimation("action");
    m_CurrentRoleState = BHEOLESTATE::MOVE;
    StandBesideRope(kPullingDistance);
}

void BHPlayerController::onPlayDeath() {
    onPlayAnimation("death");
    m_CurrentRoleState = BHEOLESTATE::DEATH;
}

// Without an animator the callback is dropped and 0 is returned.
float BHPlayerController::onPlayAnimation(const std::string& t_name, Action t_playovercb) {
    const auto animator = FigureAnimator();
    if (!animator) return 0;
    isPlayingAnaimation = true;
    animator->Blend(t_name, 0);
    const float length = animator->StateLength();
    const auto finish = [this, t_playovercb] {
        isPlayingAnaimation = false;
        if (t_playovercb) t_playovercb();
    };
    // An earlier wait must go first, or it would clear the playing flag in the middle of the new
    // state and run the old callback.
    m_Coroutine.Stop();
    m_Coroutine = StartRoutine(DetimeFunc(finish, length));
    return length;
}

void BHPlayerController::onPlayDragAniamtion(float t_endWorldPosX, float t_time) {
    Tween::MoveX(object, t_endWorldPosX, t_time).Easing(Ease::OutQuart).OnComplete(this, [this] {
        onPlayMainRoleDropAniamtion();
    });
}

void BHPlayerController::onPlayMainRoleDropAniamtion() {
    onPlayDeath();
    const auto body = object->Get<Body3D>();
    body->AddForce(kDown * kDropSpeed, ForceKind::VelocityChange);
    body->useGravity = true;
}

void BHPlayerController::OnContactEnter(const Contact3D& contact) {
    if (contact.other->tag != "Ground") return;
    if (m_BHController) m_BHController->onAddBloodstainPrefab(object->Position());
    const auto body = object->Get<Body3D>();
    // Spin and speed are stopped before the figure is laid down; x becomes 90 degrees while its y
    // and z angles stay.
    body->freezeRotation = {true, true, true};
    body->velocity = kZero;
    const Vec3 angles = object->LocalEuler();
    object->SetLocalEuler({90, angles.y, angles.z});
    if (IsPlayer) CommonZR::onPlayIphoneShakeByTime(kLandingShake);
    if (const auto animator = FigureAnimator()) animator->speed = 0;
}

void BHTerminusTrigger::OnTriggerEnter(const Contact3D& contact) {
    if (!_BHManController || !_BHManController->IsStartGame()) return;
    // An object without the component leaves the last entry as it was.
    if (const auto puller = contact.other->Get<BHPlayeController>()) lastEntered = puller;
}

void BHController::OnCreate() {
    _Ins = this;
    for (int index = 0; index < static_cast<int>(m_BtnDiff.size()); ++index) {
        if (m_BtnDiff[index]) m_BtnDiff[index]->onClick.Subscribe(this, [this, index] { OnClickDiffCB(index); });
    }
}

void BHController::OnClickDiffCB(int) {
    object->SetActive(false);
}

REGISTER_COMPONENT(BHTerminusTrigger, _BHManController);
REGISTER_COMPONENT(BHController, m_BtnDiff, OnSetMenuState, OnClickDiffCB, OnCreatePrefab);
REGISTER_COMPONENT(BHPlayerController, IsPlayer, m_RoleEnum, RoleID, m_CurrentRoleState);
REGISTER_COMPONENT(BHPlayeController, m_TeamId);

} // namespace dawdle
