#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/render/text.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/pointer.h"
#include "shell/box.h"

namespace dawdle {

class Pisello;

/// An open pod of peas. Once the last pea has popped, the pod slides off, the counter goes up and a full pod drops
/// back into place.
class GestorePisello : public Component {
public:
    std::vector<Ref<Pisello>> piselli;
    int premuti = 0;  ///< peas popped from this pod
    int baccelli = 0; ///< pods finished
    Ref<Text> contatore;

    void OnCreate() override { startPosition = object->Position(); }
    void PremiPisello();
    void Resetta() { StartRoutine(Renew()); }

private:
    Routine Renew();
    Vec3 startPosition{0};
};

/// A pea of the pod: a press on it, or a finger held down as it passes over, pops it out along a curve.
class Pisello : public Component, public PressHandler, public HoverHandler {
public:
    bool premuto = false;
    Asset<Picture> spriteAlzato, spritePremuto;
    Ref<Object> piselloBullet, traiettoriaBullet, startPositionBullet;
    Curve curvaAnimazione = Curve::Linear();
    float velocitaBullet = 0.3f; ///< seconds of the flight
    Asset<SoundClip> suono;
    Ref<GestorePisello> gestorePisello;

    void OnEnable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerOver(const PointerEvent&) override;
    void Premuto();
    void Alza();

private:
    Ref<Sprite> spriteRenderer;
};

} // namespace dawdle
