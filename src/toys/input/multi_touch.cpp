/*
 * Follows several fingers over one object and turns what they do into events, for single fingers
 * and for a gesture of two. Each frame runs in a fixed order: the list of fingers is matched with
 * the input, each finger is moved and its events raised, the gesture is measured from the new
 * positions, and remembered taps grow older. Locate decides whether a finger is on the object, and
 * `oggettoPremuto`, once set there, opens the way to drags, presses, swipes and taps. Screen
 * positions are shares of the view from 0 to 1, so their thresholds do not depend on the
 * resolution.
 */
#include "toys/input/multi_touch.h"

#include "engine/game_kit.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "toys/input/aim.h"

namespace dawdle {
namespace {

constexpr int kRightButtonFinger = 2;

/// Sets a value and gives how much it changed.
template <class T>
T Advance(T& value, T to) {
    // For a value of 3 and a new one of 5, it leaves 5 behind and returns 2.
    return to - std::exchange(value, to);
}

// Reads both fingers, so they must have been moved for this frame already. Every change is
// relative to the previous call.
void Measure(Gesture& gesture) {
    const ToccoV2& a = *gesture.tocco_1;
    const ToccoV2& b = *gesture.tocco_2;
    gesture.deltaDistanzaTocchiScreen =
        Advance(gesture.distanzaTocchiScreen, Distance(a.posizioneScreen, b.posizioneScreen));
    gesture.deltaDistanzaTocchiWorld =
        Advance(gesture.distanzaTocchiWorld, Distance(a.posizioneWorld, b.posizioneWorld));
    gesture.deltaPosizioneScreen = Advance(gesture.posizioneMediaScreen, (a.posizioneScreen + b.posizioneScreen) / 2.f);
    gesture.deltaPosizioneWorld = Advance(gesture.posizioneMediaWorld, (a.posizioneWorld + b.posizioneWorld) / 2.f);

    const Camera* camera = Camera::Main();
    const Quat view = camera ? camera->object->Rotation() : Quat{};
    // The angle of the line from the second finger to the first, against the camera's up, so
    // turning the camera itself is allowed for. Its change is taken the short way round: from 179
    // to -179 degrees is a turn of 2, not of 358.
    const float angle = SignedAngle(Normalized(a.posizioneWorld - b.posizioneWorld), view * kUp, view * kBack);
    gesture.deltaRotazione = DeltaAngle(std::exchange(gesture.rotazione, angle), angle);
}

} // namespace

Vec3 ToccoV2::GetPixelPosition() const {
    // With no touches the pointer stands in, which is how the right button's finger gets its
    // position.
    if (Input::TouchCount() == 0) return {Input::PointerPosition(), 0};
    const auto touch = Input::FindTouch(fingerId);
    return touch ? Vec3(touch->position, 0) : kZero;
}

Vec3 ToccoV2::GetScreenPosition() const {
    return Aim::Viewport(GetPixelPosition());
}

bool ToccoV2::IsOnUI() const {
    return Ui::TopHitAt(GetPixelPosition()) != nullptr;
}

bool ToccoV2::CheckDoubleTap() const {
    return manager && manager->TapNear(posizioneScreen);
}

void TouchableV2::OnStart() {
    // Settled once at the start, and Locate picks its kind of raycast by it.
    is2dCollider = static_cast<bool>(object->Get<Collider2D>());
}

void TouchableV2::OnFrame() {
    ReadFingers();
    // Walks over a copy, because event handlers run inside the loop and may change the list. The
    // copied pointers also keep each finger alive until its turn is over.
    for (const auto& finger : std::vector(listaTocchi)) Follow(*finger);
    if (gestureAttiva) FollowGesture();
    for (IstanzaTap& tap : listaIstanzeTap) tap.tempoVita += Time::RealDelta();
    // A tap that has outlived the limit can no longer become the first half of a double tap.
    std::erase_if(listaIstanzeTap, [this](const IstanzaTap& tap) { return tap.tempoVita > sogliaTempoDoubleTap; });
}

// The left button needs no case of its own: it is always a finger.
void TouchableV2::ReadFingers() {
    const std::vector<Touch> touches = Input::Touches();
    // The right button acts as a finger with an id of its own, and only while there are no
    // touches.
    if (touches.empty() && Input::PointerPressed(MouseButton::Right)) CreaTocco(kRightButtonFinger);
    for (const Touch& touch : touches) {
        // A touch that begins first ends any finger still listed under its id, so ids stay unique
        // in the list.
        if (touch.phase == TouchPhase::Began || touch.Lifted()) DistruggiTocco(touch.fingerId);
        if (touch.phase == TouchPhase::Began) CreaTocco(touch.fingerId);
    }
    // Catches fingers whose touch vanished without a lifted phase. The right button's finger has
    // no touch to be found, so it stays as long as the button is held. The copy is needed because
    // DistruggiTocco erases from the list.
    for (const auto& finger : std::vector(listaTocchi)) {
        const bool byButton = finger->fingerId == kRightButtonFinger && Input::PointerHeld(MouseButton::Right);
        if (!byButton && !Input::FindTouch(finger->fingerId)) DistruggiTocco(finger->fingerId);
    }
}

std::shared_ptr<ToccoV2> TouchableV2::GetToccoByFingerId(int fingerId) const {
    const auto found = std::ranges::find(listaTocchi, fingerId, &ToccoV2::fingerId);
    return found == listaTocchi.end() ? nullptr : *found;
}

void TouchableV2::CreaTocco(int fingerId) {
    // A finger over the limit is dropped for good: ReadFingers offers a touch only as it begins,
    // so it is not taken up when a place becomes free.
    if (std::ssize(listaTocchi) >= tocchiMassimiConsentiti) return;
    const auto finger = std::make_shared<ToccoV2>();
    finger->fingerId = fingerId;
    finger->manager = this;
    finger->tempoInizioTocco = Time::RealNow();
    finger->posizioneInizialeScreen = finger->posizioneScreen = finger->GetScreenPosition();
    // Locate may already raise onEnter here, before onPress. Both go out before the finger joins
    // the list, so a handler that looks it up by id finds nothing.
    finger->posizioneInizialeWorld = finger->posizioneWorld = Locate(*finger);
    if (finger->isOnSceneObject) Raise(eventiTocco.onPress, *finger, "onPress");
    listaTocchi.push_back(finger);
    if (listaTocchi.size() == 2) CreaGesture(listaTocchi[0], listaTocchi[1]);
}

void TouchableV2::DistruggiTocco(int fingerId) {
    const auto finger = GetToccoByFingerId(fingerId);
    if (!finger) return;
    // The closing events are raised while the finger is still listed; the gesture ends after them,
    // once fewer than two fingers remain.
    End(*finger);
    std::erase(listaTocchi, finger);
    if (listaTocchi.size() <= 1) DistruggiGesture();
}

// Does more than look: it updates `isOnSceneObject` and raises onEnter or onExit when that
// changes. A ray that misses gives back the last world position, so the finger does not jump when
// it leaves the object. The check for UI in front applies to 3D colliders only.
Vec3 TouchableV2::Locate(ToccoV2& finger) {
    std::optional<Vec3> point;
    if (is2dCollider) {
        point = Aim::At2D(object, finger.GetPixelPosition(), lunghezzaRaycast, layerMask);
    } else if (canPassThroughUI || !finger.IsOnUI()) {
        point = Aim::At3D(object, finger.GetPixelPosition(), lunghezzaRaycast, layerMask);
    }
    const bool wasOn = std::exchange(finger.isOnSceneObject, point.has_value());
    if (point && !wasOn) {
        Raise(eventiTocco.onEnter, finger, "onEnter");
        // Stays set after the finger leaves, so a drag that began on the object goes on outside
        // it.
        finger.oggettoPremuto = true;
    }
    if (!point && wasOn) Raise(eventiTocco.onExit, finger, "onExit");
    return point.value_or(finger.posizioneWorld);
}

void TouchableV2::Follow(ToccoV2& finger) {
    finger.deltaPosizioneWorld = Advance(finger.posizioneWorld, Locate(finger));
    finger.distanzaPercorsaWorld += Length(finger.deltaPosizioneWorld);
    finger.deltaPosizioneScreen = Advance(finger.posizioneScreen, finger.GetScreenPosition());
    finger.distanzaPercorsaScreen += Length(finger.deltaPosizioneScreen);
    finger.tempoTocco += Time::RealDelta();
    // Goes out for every listed finger, even one that has never been on the object; the events
    // below need `oggettoPremuto`.
    Raise(eventiTocco.onKeep, finger, "onKeep");
    if (!finger.oggettoPremuto) return;

    // At most once per finger, and not after a drag has begun.
    if (!finger.hasLongPressed && !finger.hasDragged && finger.tempoTocco >= sogliaTempoLongPress) {
        finger.hasLongPressed = true;
        RaiseIfBound(eventiTocco.onLongPress, finger, "onLongPress");
    }
    // The distance counts from the start, not along the path: with a threshold of 0.05, going from
    // x 0.50 to 0.56 begins a drag. That frame raises both onBeginDrag and onDrag. Back within the
    // threshold, onDrag pauses while `hasDragged` stays set.
    if (finger.deltaPosizioneScreen != kZero &&
        Distance(finger.posizioneInizialeScreen, finger.posizioneScreen) > sogliaDistanzaDrag) {
        if (!std::exchange(finger.hasDragged, true)) RaiseIfBound(eventiTocco.onBeginDrag, finger, "onBeginDrag");
        RaiseIfBound(eventiTocco.onDrag, finger, "onDrag");
    }
}

void TouchableV2::End(ToccoV2& finger) {
    finger.tempoFineTocco = Time::RealNow();
    if (!finger.oggettoPremuto) return;
    // A swipe must be brief, long and fast at once. Its length is measured along the path, whereas
    // its direction runs straight from the first point to the last.
    if (finger.tempoTocco < sogliaTempoSwipe && finger.distanzaPercorsaScreen > sogliaDistanzaSwipe &&
        finger.VelocitaMediaScreen() > sogliaVelocitaSwipe) {
        finger.direzioneSwipeScreen = finger.posizioneScreen - finger.posizioneInizialeScreen;
        finger.direzioneSwipeWorld = finger.posizioneWorld - finger.posizioneInizialeWorld;
        RaiseIfBound(eventiTocco.onSwipe, finger, "onSwipe");
    }
    RaiseIfBound(eventiTocco.onRelease, finger, "onRelease");
    // A swipe and a release do not rule out a tap; only a drag or too long a touch does.
    if (finger.hasDragged || finger.tempoTocco >= sogliaTempoTap) return;

    // A double tap uses up the remembered first one, so three quick taps on one spot raise onTap,
    // onDoubleTap and onTap again.
    if (const auto first = TapNear(finger.posizioneScreen)) {
        RaiseIfBound(eventiTocco.onDoubleTap, finger, "onDoubleTap");
        DistruggiIstanzaTap(*first);
    } else {
        RaiseIfBound(eventiTocco.onTap, finger, "onTap");
        CreaIstanzaTap({this, finger.posizioneScreen});
    }
}

// Returns a copy, so the result stays usable when handlers change the list before the tap is
// erased.
std::optional<IstanzaTap> TouchableV2::TapNear(Vec2 screenPosition) const {
    for (const IstanzaTap& tap : listaIstanzeTap) {
        if (Distance(tap.posizioneScreen, screenPosition) < sogliaDistanzaDoubleTap) return tap;
    }
    return std::nullopt;
}

void TouchableV2::DistruggiIstanzaTap(IstanzaTap tap) {
    std::erase(listaIstanzeTap, tap);
}

void TouchableV2::CreaGesture(std::shared_ptr<const ToccoV2> tocco_1, std::shared_ptr<const ToccoV2> tocco_2) {
    Gesture now{std::move(tocco_1), std::move(tocco_2)};
    Measure(now);
    Measure(now); // the second reading leaves every change at zero
    now.tempoInizioGesture = Time::RealNow();
    // The values at the start are what FollowGesture measures its thresholds from.
    now.distanzaTocchiInizialeScreen = now.distanzaTocchiScreen;
    now.distanzaTocchiInizialeWorld = now.distanzaTocchiWorld;
    now.posizioneMediaInizialeScreen = now.posizioneMediaScreen;
    now.posizioneMediaInizialeWorld = now.posizioneMediaWorld;
    now.rotazioneIniziale = now.rotazione;
    // Must be stored before the event, because RaiseIfBound sends nothing without an active
    // gesture. DistruggiGesture resets it after its event for the same reason.
    gestureAttiva = std::move(now);
    RaiseIfBound(eventiGestures.onGestureBegin, "OnGestureBegin");
    if (debug_log) Log::Info("Gesture creata!");
}

void TouchableV2::DistruggiGesture() {
    if (!gestureAttiva) return;
    gestureAttiva->tempoFineGesture = Time::RealNow();
    RaiseIfBound(eventiGestures.onGestureEnd, "OnGestureEnd");
    gestureAttiva.reset();
}

void TouchableV2::FollowGesture() {
    Gesture& now = *gestureAttiva;
    Measure(now);
    now.tempoGesture += Time::RealDelta();
    RaiseIfBound(eventiGestures.onGestureKeep, "OnGestureKeep");

    // Asked anew before each kind. When only one is allowed, the order below decides a frame in
    // which several qualify: pinch, then pan, then rotation.
    const auto mayBegin = [&] {
        return !permettiSoloUnGestureAllaVolta || !(now.hasPinched || now.hasPanned || now.hasRotated);
    };
    // Counts both ways: fingers going from 0.30 apart to 0.24 have a spread of 0.06, as have those
    // going to 0.36.
    const float spread = std::abs(now.distanzaTocchiScreen - now.distanzaTocchiInizialeScreen);
    if (now.hasPinched) {
        // The frame that begins a pinch raises only the begin event; changes follow from the next
        // frame on. Pan and rotation work alike.
        if (now.deltaDistanzaTocchiScreen != 0) RaiseIfBound(eventiGestures.onPinchChanged, "OnPinchChanged");
    } else if (mayBegin() && spread >= sogliaDistanzaPinch) {
        now.hasPinched = true;
        RaiseIfBound(eventiGestures.onPinchBegin, "OnPinchBegin");
    }

    const float shift = Distance(now.posizioneMediaScreen, now.posizioneMediaInizialeScreen);
    if (now.hasPanned) {
        // A pan also needs the distance between the fingers to have stayed nearly the same, which
        // tells it from a pinch with a moving centre.
        if (now.deltaPosizioneScreen != kZero) RaiseIfBound(eventiGestures.onPanChanged, "OnPanChanged");
    } else if (mayBegin() && shift >= sogliaDistanzaPan && spread < sogliaDistanzaTocchiPan) {
        now.hasPanned = true;
        RaiseIfBound(eventiGestures.onPanBegin, "OnPanBegin");
    }

    if (now.hasRotated) {
        if (now.deltaRotazione != 0) RaiseIfBound(eventiGestures.onRotateChanged, "OnRotateChanged");
    } else if (mayBegin() && std::abs(DeltaAngle(now.rotazioneIniziale, now.rotazione)) > sogliaRotazione) {
        now.hasRotated = true;
        RaiseIfBound(eventiGestures.onRotateBegin, "OnRotateBegin");
    }
}

void TouchableV2::Raise(const EventoToccoV2& event, const ToccoV2& finger, std::string_view name) const {
    if (debug_log) Log::Info("{} {}", finger.fingerId, name);
    event.Raise(finger);
}

void TouchableV2::RaiseIfBound(const EventoToccoV2& event, const ToccoV2& finger, std::string_view name) const {
    // Logged before the check, so the log also shows events that nobody is bound to.
    if (debug_log) Log::Info("{} {}", finger.fingerId, name);
    if (event.BindingCount() > 0) event.Raise(finger);
}

void TouchableV2::RaiseIfBound(const EventoGesture& event, std::string_view name) const {
    if (debug_log) Log::Info("{}", name);
    // Handlers get a copy, a snapshot that changes to the active gesture do not reach.
    if (event.BindingCount() > 0 && gestureAttiva) event.Raise(Gesture(*gestureAttiva));
}

REGISTER_COMPONENT(TouchableV2, layerMask, lunghezzaRaycast, tocchiMassimiConsentiti, canPassThroughUI,
                   sogliaDistanzaDrag, sogliaTempoTap, sogliaTempoLongPress, sogliaTempoSwipe, sogliaDistanzaSwipe,
                   sogliaVelocitaSwipe, sogliaTempoDoubleTap, sogliaDistanzaDoubleTap, permettiSoloUnGestureAllaVolta,
                   sogliaDistanzaPinch, sogliaDistanzaPan, sogliaDistanzaTocchiPan, sogliaRotazione, debug_log,
                   eventiTocco, eventiGestures);

} // namespace dawdle
