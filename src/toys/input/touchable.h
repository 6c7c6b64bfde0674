#pragma once

#include <optional>
#include <string_view>

#include "engine/game_kit.h"

namespace dawdle {

/// What one finger has done to a `Touchable`. Screen positions run from 0 to 1; world ones are points on the object.
struct Tocco {
    Vec3 posizione{0}; ///< as of the last keep
    Vec3 delta{0};     ///< one frame late
    Vec3 oldPosizione{0};
    Vec3 posizioneIniziale{0}; ///< at the press
    Vec3 posizioneFinale{0};   ///< at the release
    bool isOnSceneObject = false;
    Vec3 posizioneWorld{0}; ///< stays where it was while the finger is off the object
    Vec3 deltaWorld{0};     ///< since the last keep
    Vec3 oldPosizioneWorld{0};
    Vec3 posizioneInizialeWorld{0};
    Vec3 posizioneFinaleWorld{0};
    float tempoTocco = 0;       ///< real seconds held
    float tempoInizioTocco = 0; ///< real time of the press
    float tempoFineTocco = 0;   ///< real time of the last release
    float distanzaPercorsa = 0; ///< length of the path since the press
    float distanzaPercorsaWorld = 0;
    Vec3 posizioneFinalePreviousTocco{0};
    int indiceTocco = 0;          ///< the finger
    Ref<Object> sceneObjectTocco; ///< what carries the `Touchable`

    /// Mean speeds; zero before any time has passed.
    float VelocitaMedia() const { return tempoTocco > 0 ? distanzaPercorsa / tempoTocco : 0; }
    float VelocitaMediaWorld() const { return tempoTocco > 0 ? distanzaPercorsaWorld / tempoTocco : 0; }
};

using EventoTocco = Event<const Tocco&>;
using EventoSwipe = Event<Vec3>;

/// Whether the whole screen counts as the object, or only its 3D collider.
enum class TipoInput { Screen, World };
enum class SorgenteInput { Both, MouseOnly, TouchOnly };

/// Turns one finger or mouse button into presses, drags, taps and swipes on its object, in real time.
class Touchable : public Component {
public:
    TipoInput tipoInput = TipoInput::World;
    SorgenteInput sorgenteInput = SorgenteInput::Both;
    bool passaAttraversoUI = false; ///< reaches the object through the UI
    int indiceTocco = 0;            ///< the finger to follow
    int mousePulsante = 0;          ///< the button to follow
    LayerMask layerMask;            ///< every layer unless set
    float lunghezzaRaycast = 100;
    // Thresholds, in seconds and shares of the screen.
    float sogliaDrag = 0.01f;
    float sogliaTapTempo = 0.26f;
    float sogliaTempoDoppioTap = 0.26f;
    float sogliaDistanzaDoppioTap = 0.1f;
    bool doppioTapEscludeSingleTap = false; ///< the second tap of a pair raises no tap
    float sogliaSwipeTempo = 0.3f;
    float sogliaSwipeDistanza = 0.03f;
    float sogliaSwipeVelocita = 0.2f;
    bool DEBUG_ON = false;

    /// `onKeep` and `onRelease` also come for a finger that never touched the object.
    EventoTocco onPress, onKeep, onRelease, onBeginDrag, onDrag, onExit, onEnter, onTap, onDoubleTap, onFirstEnter;
    EventoSwipe onSwipe;

    Tocco tocco;
    bool premuto = false; ///< this touch began on the object
    bool hasDragged = false;

    /// In pixels; zero while the pointer is not down.
    Vec3 GetPointerScreenPosition() const;
    Vec3 GetPointerNormalizedPosition() const;
    Vec3 GetPointerWorldPosition() const;
    bool IsPointerOnUI() const;
    static bool CheckMouseInput() { return true; }

    void OnCreate() override;
    void OnFrame() override;

private:
    /// What the followed finger or button does in this frame.
    struct Reading {
        Vec2 pixel{0};
        bool inputPress = false, inputKeep = false, inputRelease = false, cancelled = false;
    };

    std::optional<Reading> Read() const;
    void Locate(Vec2 pixel);
    void Press();
    void Hold();
    void Release(bool cancelled);
    void Tap();
    void Swipe();
    void Raise(const EventoTocco& event, std::string_view name) const;

    Vec3 coordinate{0};
    bool isFirstEnter = false; ///< this touch has been on the object
    bool doubleTapEligible = false;
};

} // namespace dawdle
