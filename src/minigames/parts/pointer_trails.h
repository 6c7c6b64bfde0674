#pragma once

#include "engine/render/camera.h"
#include "engine/sprites/ribbon.h"

namespace dawdle {

/// Keeps a trail object under the pointer and starts a new one at an interval, leaving the last where it was.
class fengLing_TrailEffect : public Component {
public:
    Ref<Object> trailTemplate; ///< give it a `FadingTrail`, or its copies pile up
    float trailSpawnInterval = 0;
    Ref<Camera> camera;

    void OnStart() override { StartTrail(); }
    void OnFrame() override;

private:
    void StartTrail();

    float timeSinceLastTrail = 0;
    Ref<Object> currentTrail;
};

/// Removes a spawned trail object once it has had time to fade.
class FadingTrail : public Component {
public:
    float seconds = 1; ///< at least the spawn interval and the trail's own time together

    void OnStart() override { Destroy(object, seconds); }
};

/// Draws a trail behind the pointer while it is held.
class fengLing_TrailRendererController : public Component {
public:
    Ref<Trail> trail;
    float distance = 8; ///< ahead of the main camera

    void OnFrame() override;
};

} // namespace dawdle
