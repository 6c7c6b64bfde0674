#include "minigames/parts/pointer_trails.h"

#include "engine/game_kit.h"

namespace dawdle {

void fengLing_TrailEffect::StartTrail() {
    timeSinceLastTrail = 0;
    // Beside this object, so that the trails leave with the game.
    currentTrail = Instantiate(trailTemplate, object->Position(), {}, object->Parent());
}

void fengLing_TrailEffect::OnFrame() {
    if (currentTrail) currentTrail->SetPosition({Vec2(camera->ScreenToWorld(Input::PointerPosition())), 0});
    timeSinceLastTrail += Time::Delta();
    if (timeSinceLastTrail >= trailSpawnInterval) StartTrail();
}

void fengLing_TrailRendererController::OnFrame() {
    if (!Input::PointerHeld() && !Input::PointerReleased()) return;
    // The jump to a new press must leave no line.
    trail->emitting = !Input::PointerPressed();
    object->SetPosition(Camera::Main()->ScreenToWorld(Vec3(Input::PointerPosition(), distance)));
}

REGISTER_COMPONENT(fengLing_TrailEffect, trailTemplate, trailSpawnInterval, camera);
REGISTER_COMPONENT(FadingTrail, seconds);
REGISTER_COMPONENT(fengLing_TrailRendererController, trail, distance);

} // namespace dawdle
