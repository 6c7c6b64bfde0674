#pragma once

#include <string>
#include <vector>

#include "engine/game_kit.h"
#include "engine/physics3d/collider3d.h"
#include "squid/common/level_base.h"

// Small behaviours for the things that stand about in the party games.
namespace dawdle {
namespace ZR {

/// Sounds and vibrates as its object meets the ground.
class CollierLister : public BaseBeHaviour, public ContactListener3D {
public:
    std::string m_ModelName; ///< "Money", "GlassBallSelf" for a marble, or anything else for a box
    bool IsGoIn = false;     ///< it has landed
    int t_goinCount = 0;     ///< a marble's bounces

    void OnContactEnter(const Contact3D& contact) override;
};

enum class ObstacleType { None = -1, Stone = 1, Box, Windmill, UpperAndLowerGates, LeftAndRightGates };

/// So many obstacles of one type.
struct ObstacleData {
    int type = 0;
    int count = 0;
};

/// Turns a windmill, or opens and shuts a gate, whose leaf is the child "updown02".
class ObstacleController : public Component {
public:
    ObstacleType m_ObstacleType = ObstacleType::Box;
    Vec2 m_Size{0};
    float m_RotationSpeed = 60; ///< degrees a second
    Ref<Object> m_UpperAndLowerGates_Plane;
    float m_UpperAndLowerGates_uptime = 2, m_UpperAndLowerGates_downtime = 2;
    float m_UpperAndLowerGates_animationtime = 0.5f; ///< of both kinds of gate
    bool m_UpperAndLowerGates_isUp = true;
    float m_UpperAndLowerGates_Curenttime = 2; ///< the length of the present rest
    bool m_IsStopTime = false;                 ///< the leaf is moving
    Ref<Object> m_LeftAndRightGates_Plane;
    float m_LeftAndRightGates_lefttime = 2, m_LeftAndRightGates_righttime = 2;
    float m_LeftAndRightGates_animationtime = 0.5f;
    bool m_LeftAndRightGates_isRight = true;
    float m_LeftAndRightGates_Curenttime = 2;
    float m_smalltime = 0; ///< seconds into the rest

    void OnStart() override;
    void OnFrame() override;

private:
    bool RestIsOver(float seconds);
    void MoveLeaf(Tween (*move)(Ref<Object>, float, float), float to);
};

/// Shows a list of pictures in turn in its object's image.
class SpriteAnimation : public Component {
public:
    std::vector<Asset<Picture>> m_SpriteList;
    std::vector<Vec3> m_SpriteAngleList; ///< a turn for each of the first frames
    float m_AnimationSpeed = 1;          ///< multiplies `m_totaltime`
    float m_totaltime = 5;               ///< seconds for each frame
    bool IsStart = false;
    int m_CurrentIndex = 0; ///< of the next frame

    void OnStart() override;
    void OnFrame() override;

private:
    void ShowNextFrame();

    Ref<Image> m_image;
    float m_smalltime = 0;
};

} // namespace ZR

/// Moves its object for ever through the places where the children of its first child stood.
class AniamationontrollerZR : public Component {
public:
    float m_speedtime = 10; ///< seconds for a lap

    void OnCreate() override;

private:
    void RunLap();

    std::vector<Vec3> t_path;
};

} // namespace dawdle
