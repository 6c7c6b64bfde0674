#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sprites/particles.h"

namespace dawdle {

/// A fish tank. Fish swim from end to end, turning at each; a tap on the glass knocks and sends the fish near it
/// darting off to the far side; a finger held on the food box rains food under it, and the fish near the food stop
/// and face it. It reads the screen itself, and only while exactly one finger is down.
class Acquario : public Component {
public:
    Ref<Object> ciboTrans;       ///< where the food falls from
    Ref<Object> ciboScatola;     ///< the food box
    Ref<Particles> ciboParticle; ///< the food, on `ciboTrans`
    bool isFeeding = false;
    SoundTakes suonoTap, suonoCibo;           ///< a knock on the glass; the box's rattle
    Ref<MeshRenderer> acquarioOndoso;         ///< the water's surface, whose first shape is the waves
    std::vector<Asset<Material>> materiali;   ///< the fishes' skins
    std::vector<Ref<MeshRenderer>> pesciSkin; ///< by fish; the first shape beats the tail
    std::vector<Ref<Object>> pesci;
    std::vector<float> velocitaPesci; ///< each fish's seconds for a crossing, which also set its tail's beat
    float velocitaOnde = 1;
    std::vector<bool> isFleeing;
    Ref<Object> limiteDx, limiteSx; ///< the crossings end at either side of the right one's x; flights at each
    bool inputGiu = false, inputSu = false, inputOn = false; ///< the one finger landed, lifted, is down
    Vec3 inputPosition{0};
    Ref<Camera> teleCamera;
    LayerMask layerMaskVetro, layerMaskCibo;

    void OnStart() override;
    void OnFrame() override;

    /// A fish model faces -x at a positive scale: a fish that will travel one way takes the other sign.
    void CambiaScala(int numeroPesce, int direzione);
    /// Crossings from end to end, the first towards the side of `direzione`, turning at each end.
    Routine Cammina(int numeroPesce, int direzione);
    /// Darts away from a tap at x `pos`, to the side limit beyond the fish, and swims on from there.
    Routine Scappa(int numeroPesce, float pos);
    /// Stops and faces food at x `pos`, until its crossing's time is up.
    void Mangia(int numeroPesce, float pos);
    /// Seconds of a flight: quicker the farther the fish is from the right limit, and never more than three.
    float FleeSeconds(float x) const;

private:
    /// One finger gives the frame's input; with none or several nothing is down and nothing lands or lifts.
    void Sample();
    void Press();
    void Feed(float t);

    std::vector<RoutineHandle> swimming, fleeing; ///< each fish's routines
};

} // namespace dawdle
