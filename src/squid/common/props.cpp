/*
 * Drives the moving and falling things of the levels, each component on its own. Landings on the
 * ground give shakes and sounds, windmills turn steadily, gates alternate between a rest and a
 * move, pictures are shown in turn, and a last component runs its path lap after lap. Gates and
 * pictures gather frame time in m_smalltime and act when it reaches their wait.
 */
#include "squid/common/props.h"

#include "engine/game_kit.h"
#include "shell/box.h"
#include "squid/common/common_zr.h"

namespace dawdle {
namespace {

constexpr int kLandingShake = 150; ///< milliseconds, as are the next two
constexpr int kFirstBounceShake = 500;
constexpr int kBounceShakeDecline = 50;
constexpr float kGateRightX = 7.24f, kGateLeftX = -24.73f;

} // namespace

namespace ZR {

void CollierLister::OnContactEnter(const Contact3D& contact) {
    const bool money = m_ModelName == "Money";
    // Money knows the ground by its tag, the other models by its name.
    if (money ? contact.other->tag != "Ground" : contact.other->name != "ground") return;
    if (m_ModelName == "GlassBallSelf") {
        onPlayAudio("marble_bound_sand");
        // The shake weakens by 50 with every bounce: 500, 450 and so on to 50 at the tenth. The
        // eleventh comes to 0 and is left out, though its sound still plays.
        const int shake = kFirstBounceShake - kBounceShakeDecline * t_goinCount++;
        if (shake > 0) CommonZR::onPlayIphoneShakeByTime(shake);
    } else if (!std::exchange(IsGoIn, true)) {
        CommonZR::onPlayIphoneShakeByTime(kLandingShake);
        if (!money) onPlayAudio("UI_box");
    }
}

void ObstacleController::OnStart() {
    if (m_ObstacleType == ObstacleType::UpperAndLowerGates) {
        m_UpperAndLowerGates_Curenttime = m_UpperAndLowerGates_uptime;
    } else if (m_ObstacleType == ObstacleType::LeftAndRightGates) {
        m_LeftAndRightGates_Curenttime = m_LeftAndRightGates_righttime;
    } else {
        return;
    }
    // Both kinds of gate move this child; without it MoveLeaf does nothing.
    m_UpperAndLowerGates_Plane = object->Find("updown02");
}

void ObstacleController::OnFrame() {
    if (m_ObstacleType == ObstacleType::Windmill) {
        object->Rotate(kUp * m_RotationSpeed * Time::Delta());
    } else if (m_ObstacleType == ObstacleType::UpperAndLowerGates && RestIsOver(m_UpperAndLowerGates_Curenttime)) {
        const bool up = m_UpperAndLowerGates_isUp = !m_UpperAndLowerGates_isUp;
        m_UpperAndLowerGates_Curenttime = up ? m_UpperAndLowerGates_uptime : m_UpperAndLowerGates_downtime;
        MoveLeaf(Tween::ScaleY, up ? 1 : 0);
    } else if (m_ObstacleType == ObstacleType::LeftAndRightGates && RestIsOver(m_LeftAndRightGates_Curenttime)) {
        const bool right = m_LeftAndRightGates_isRight = !m_LeftAndRightGates_isRight;
        m_LeftAndRightGates_Curenttime = right ? m_LeftAndRightGates_righttime : m_LeftAndRightGates_lefttime;
        MoveLeaf(Tween::LocalMoveX, right ? kGateRightX : kGateLeftX);
    }
}

// Adds the frame's time as it asks, so it may be called just once a frame. The clock stands still
// while the leaf moves: with a rest of 2 seconds and a move of 0.5, turns begin about 2.5 seconds
// apart.
bool ObstacleController::RestIsOver(float seconds) {
    if (m_IsStopTime) return false;
    m_smalltime += Time::Delta();
    if (m_smalltime < seconds) return false;
    m_smalltime = 0;
    return true;
}

void ObstacleController::MoveLeaf(Tween (*move)(Ref<Object>, float, float), float to) {
    if (!m_UpperAndLowerGates_Plane) return;
    m_IsStopTime = true;
    move(m_UpperAndLowerGates_Plane, to, m_UpperAndLowerGates_animationtime)
        .Easing(Ease::Linear)
        .OnComplete(this, [this] { m_IsStopTime = false; });
}

void SpriteAnimation::OnStart() {
    m_image = object->Get<Image>();
    IsStart = m_image && !m_SpriteList.empty();
    if (IsStart) ShowNextFrame();
}

void SpriteAnimation::OnFrame() {
    if (!IsStart) return;
    m_smalltime += Time::Delta();
    // The product is the seconds each picture stays, so a greater m_AnimationSpeed slows the
    // change: 0.5 times 0.2 gives 0.1 seconds.
    if (m_smalltime < m_totaltime * m_AnimationSpeed) return;
    m_smalltime = 0;
    ShowNextFrame();
}

void SpriteAnimation::ShowNextFrame() {
    // The index is left one past the picture last shown, so after the third of three it is 3 and
    // wraps here.
    if (m_CurrentIndex >= std::ssize(m_SpriteList)) m_CurrentIndex = 0;
    m_image->image = m_SpriteList.at(m_CurrentIndex);
    // The list of angles may be shorter; a picture without one keeps the rotation of the one
    // before.
    if (m_CurrentIndex < std::ssize(m_SpriteAngleList)) object->SetLocalEuler(m_SpriteAngleList[m_CurrentIndex]);
    ++m_CurrentIndex;
}

REGISTER_DERIVED(CollierLister, BaseBeHaviour, m_ModelName, IsGoIn, t_goinCount);
REGISTER_COMPONENT(ObstacleController, m_ObstacleType, m_Size, m_RotationSpeed, m_UpperAndLowerGates_Plane,
                   m_UpperAndLowerGates_uptime, m_UpperAndLowerGates_downtime, m_UpperAndLowerGates_animationtime,
                   m_UpperAndLowerGates_isUp, m_UpperAndLowerGates_Curenttime, m_IsStopTime, m_LeftAndRightGates_Plane,
                   m_LeftAndRightGates_lefttime, m_LeftAndRightGates_righttime, m_LeftAndRightGates_animationtime,
                   m_LeftAndRightGates_isRight, m_LeftAndRightGates_Curenttime, m_smalltime);
REGISTER_COMPONENT(SpriteAnimation, m_SpriteList, m_SpriteAngleList, m_AnimationSpeed, m_totaltime, IsStart,
                   m_CurrentIndex);

} // namespace ZR

void AniamationontrollerZR::OnCreate() {
    if (object->ChildCount() == 0) return;
    // The points are read once, so moving them later does not change the path.
    for (const auto& point : object->Child(0)->Children()) t_path.push_back(point->Position());
    if (!t_path.empty()) RunLap();
}

void AniamationontrollerZR::RunLap() {
    Tween::Path(object, t_path, m_speedtime).Easing(Ease::Linear).OnComplete(this, [this] { RunLap(); });
}

REGISTER_COMPONENT(AniamationontrollerZR, m_speedtime);

} // namespace dawdle
