#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace dawdle {

class TouchableV2;

/// One of the fingers that a `TouchableV2` follows. Screen positions run from 0 to 1; world ones are on the object.
struct ToccoV2 {
    int fingerId = 0; ///< the right mouse button is 2
    Ref<TouchableV2> manager;
    Vec3 posizioneInizialeWorld{0}, posizioneWorld{0}, deltaPosizioneWorld{0};
    Vec3 posizioneInizialeScreen{0}, posizioneScreen{0}, deltaPosizioneScreen{0};
    bool isOnSceneObject = false;
    bool oggettoPremuto = false; ///< it began on the object or has entered it since
    bool hasDragged = false, hasLongPressed = false;
    float tempoTocco = 0; ///< real seconds held
    float tempoInizioTocco = 0, tempoFineTocco = 0;
    float distanzaPercorsaWorld = 0, distanzaPercorsaScreen = 0; ///< lengths of its path
    Vec3 direzioneSwipeScreen{0}, direzioneSwipeWorld{0};

    float VelocitaMediaScreen() const { return tempoTocco > 0 ? distanzaPercorsaScreen / tempoTocco : 0; }
    float VelocitaMediaWorld() const { return tempoTocco > 0 ? distanzaPercorsaWorld / tempoTocco : 0; }
    Vec3 GetPixelPosition() const;
    Vec3 GetScreenPosition() const;
    bool IsOnUI() const;
    /// Whether a tap is waiting for its second one nearby.
    bool CheckDoubleTap() const;
};

/// Two fingers together: their midpoint, their distance and the angle of the line through them.
struct Gesture {
    std::shared_ptr<const ToccoV2> tocco_1, tocco_2;
    float tempoGesture = 0, tempoInizioGesture = 0, tempoFineGesture = 0;
    Vec3 posizioneMediaInizialeScreen{0}, posizioneMediaScreen{0}, deltaPosizioneScreen{0};
    Vec3 posizioneMediaInizialeWorld{0}, posizioneMediaWorld{0}, deltaPosizioneWorld{0};
    float distanzaTocchiInizialeScreen = 0, distanzaTocchiScreen = 0, deltaDistanzaTocchiScreen = 0;
    float distanzaTocchiInizialeWorld = 0, distanzaTocchiWorld = 0, deltaDistanzaTocchiWorld = 0;
    float rotazioneIniziale = 0, rotazione = 0, deltaRotazione = 0; ///< degrees
    bool hasPinched = false, hasPanned = false, hasRotated = false;
};

/// A tap that may yet become the first half of a double tap.
struct IstanzaTap {
    Ref<TouchableV2> scriptManager;
    Vec2 posizioneScreen{0};
    float tempoVita = 0; ///< its age

    bool operator==(const IstanzaTap&) const = default;
};

using EventoToccoV2 = Event<const ToccoV2&>;
using EventoGesture = Event<const Gesture&>;

/// The events of single fingers. All but the first four are raised only if a template binds something to them.
struct EventiTocco {
    EventoToccoV2 onPress, onEnter, onKeep, onExit;
    EventoToccoV2 onRelease, onBeginDrag, onDrag, onTap, onLongPress, onSwipe, onDoubleTap;

    FIELDS(onPress, onEnter, onKeep, onExit, onRelease, onBeginDrag, onDrag, onTap, onLongPress, onSwipe, onDoubleTap);
};

/// The events of two fingers, raised only if a template binds something to them.
struct EventiGesture {
    EventoGesture onGestureBegin, onGestureKeep, onPinchBegin, onPinchChanged, onPanBegin, onPanChanged;
    EventoGesture onRotateBegin, onRotateChanged, onGestureEnd;

    FIELDS(onGestureBegin, onGestureKeep, onPinchBegin, onPinchChanged, onPanBegin, onPanChanged, onRotateBegin,
           onRotateChanged, onGestureEnd);
};

/// Follows several fingers on its object's 2D or 3D collider, and tells pinches, pans and turns, in real time.
class TouchableV2 : public Component {
public:
    LayerMask layerMask; ///< every layer unless set
    float lunghezzaRaycast = 100;
    int tocchiMassimiConsentiti = 2; ///< further fingers are ignored
    bool canPassThroughUI = false;
    // Thresholds, in seconds, shares of the screen and degrees.
    float sogliaDistanzaDrag = 0.01f;
    float sogliaTempoTap = 0.26f;
    float sogliaTempoLongPress = 0.5f;
    float sogliaTempoSwipe = 0.3f;
    float sogliaDistanzaSwipe = 0.03f;
    float sogliaVelocitaSwipe = 0.2f;
    float sogliaTempoDoubleTap = 0.5f;
    float sogliaDistanzaDoubleTap = 0.03f;
    bool permettiSoloUnGestureAllaVolta = false; ///< pinch, pan and turn exclude each other
    float sogliaDistanzaPinch = 0.03f;
    float sogliaDistanzaPan = 0.02f;
    float sogliaDistanzaTocchiPan = 1; ///< no pan begins once the fingers' distance has changed by this
    float sogliaRotazione = 4;
    bool debug_log = false;
    EventiTocco eventiTocco;
    EventiGesture eventiGestures;

    std::vector<std::shared_ptr<ToccoV2>> listaTocchi; ///< oldest first
    std::optional<Gesture> gestureAttiva;
    std::vector<IstanzaTap> listaIstanzeTap;

    void CreaTocco(int fingerId);
    void DistruggiTocco(int fingerId);
    /// Null when that finger is not followed.
    std::shared_ptr<ToccoV2> GetToccoByFingerId(int fingerId) const;
    void CreaGesture(std::shared_ptr<const ToccoV2> tocco_1, std::shared_ptr<const ToccoV2> tocco_2);
    void DistruggiGesture();
    void CreaIstanzaTap(const IstanzaTap& tap) { listaIstanzeTap.push_back(tap); }
    void DistruggiIstanzaTap(IstanzaTap tap);
    std::optional<IstanzaTap> TapNear(Vec2 screenPosition) const;
    static bool CheckMouseInput() { return true; }

    void OnStart() override;
    void OnFrame() override;

private:
    void ReadFingers();
    /// Raises enter and exit, and gives the finger's point on the object.
    Vec3 Locate(ToccoV2& finger);
    void Follow(ToccoV2& finger);
    void End(ToccoV2& finger);
    void FollowGesture();
    void Raise(const EventoToccoV2& event, const ToccoV2& finger, std::string_view name) const;
    void RaiseIfBound(const EventoToccoV2& event, const ToccoV2& finger, std::string_view name) const;
    void RaiseIfBound(const EventoGesture& event, std::string_view name) const;

    bool is2dCollider = false;
};

} // namespace dawdle
