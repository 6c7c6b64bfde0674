#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "engine/sprites/particles.h"
#include "engine/sprites/ribbon.h"
#include "shell/box.h"
#include "toys/input/touchable.h"

namespace dawdle {

/// A minigolf green: press the ball, pull back like a slingshot and let go. A ball in the hole counts, goes back to
/// the tee, and the hole moves on to its next place.
class Minigolf : public Component {
public:
    /// The touch area's scale at the tee, and while aiming, when the finger may wander.
    static constexpr float kTouchScale = 40, kAimingTouchScale = 80;
    static constexpr float kMaxSpeed = 70;

    Ref<Body3D> pallina;
    Ref<Object> spawer; ///< the tee
    Ref<Trail> sciaPallina;
    Ref<Object> freccia, traiettoria;
    Ref<Particles> particelleVittoria;
    Ref<Text> scrittaPunti;
    int punti = 0;
    Vec3 direzioneLancio{0};
    float potenza = 0;
    Asset<SoundClip> applauso;
    Ref<Object> buca;
    std::vector<Ref<Object>> posizioniBuche;
    int indiceBuca = 0;
    bool isOnSceneObject = false; ///< a shot is being aimed
    Ref<Object> trigger;          ///< the touch area about the ball

    void OnPress(const Tocco& tocco);
    void OnKeep(const Tocco& tocco);
    void Lancia(const Tocco& tocco);
    void TriggerBuca(const std::string& tag);
    void ResetPalla();

    void OnPhysicsStep() override;

private:
    void StopAiming();
};

} // namespace dawdle
