#pragma once

#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/game_kit.h"

namespace dawdle {

/// The toys' UI button: it runs through a few pictures, shrinks its icon, sounds, and clicks when let go.
class Bottone : public Component, public PressHandler, public HoverHandler, public DragHandler {
public:
    float velocitaAnimazione = 0; ///< real seconds from one picture to the next
    Asset<SoundClip> suonoPremuto, suonoLasciato;
    float randomPitchPremuto = 0, randomPitchLasciato = 0;
    Ref<Object> icona; ///< optional
    Curve curvaIcona = Curve::EaseInOut();
    Ref<Image> sfondo; ///< shows the pictures
    std::vector<Asset<Picture>> spritePremuto, spriteRelease, spriteCancel;
    Event<> evento;

    bool premuto = false;
    bool canPress = true;
    bool isPressing = false, isReleasing = false, isCancelling = false;

    void Premuto();
    void Lasciato();
    /// The finger slid off: no sound and no click.
    void Cancellato();
    void CancellaAnimazioni();
    void PrintaStatus();

    void OnPointerDown(const PointerEvent&) override { Premuto(); }
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    Routine Animate(std::vector<Asset<Picture>> pictures, bool Bottone::* running);
    void SpringBack(const std::vector<Asset<Picture>>& pictures, bool Bottone::* running);
};

/// Flips an image between two pictures.
class BottoneSwitch : public Component {
public:
    Ref<Image> immagine;
    Asset<Picture> spriteOff, spriteOn;

    void CambiaSprite() { immagine->image = immagine->image == spriteOff ? spriteOn : spriteOff; }
};

/// Raises its bound event in every frame in which the first finger is on its 3D collider.
class SimpleOnKeep : public Component {
public:
    LayerMask layerMask; ///< every layer unless set
    Event<> onKeep;

    void OnFrame() override;
};

/// Raises an event when a key goes down.
class InputFromKeyboard : public Component {
public:
    Key tasto = Key::None;
    Event<> callback;

    void OnFrame() override;
};

/// Shows a marker under every finger.
class TouchVisualizer : public Component {
public:
    Ref<Object> templateTocco;
    std::vector<Ref<Object>> tocchiObj; ///< the markers

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
};

} // namespace dawdle
