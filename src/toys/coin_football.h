#pragma once

#include <array>

#include "engine/game_kit.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/sprites/ribbon.h"

namespace dawdle {

/// Coin football: two coins are the posts and the third is shot between them. The camera keeps all three in view,
/// and the goal line and its trigger span the posts.
class CameraMonete : public Component {
public:
    static constexpr std::string_view kGoalTag = "ColliderMonete";

    std::array<Ref<Object>, 3> monete;
    Ref<Object> cam;
    Ref<Camera> myCam;
    Ref<Line> linea;
    Ref<Object> trigger;
    std::array<Ref<Object>, 2> moneteGoal;
    float distanza = 0; ///< the largest distance between two coins

    void OnCreate() override;
    void OnLateFrame() override;
    /// A coin crossed the line: unless it is the far post, it becomes the near one.
    void TagliaTraguardo(int index);
    /// The middle of the coins' box, at the camera's depth.
    Vec3 FindCentroid() const;
};

/// A coin, which tells the game when it crosses the goal line.
class TriggerMonete : public Component, public ContactListener2D {
public:
    int indice = 0;
    Ref<CameraMonete> scriptMonete;

    void OnTriggerEnter(const Contact2D& contact) override;
};

} // namespace dawdle
