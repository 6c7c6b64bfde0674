#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"
#include "toys/input/one_finger.h"

namespace dawdle {
namespace {

constexpr float kRayLength = 100;
constexpr float kTooFastToGrab = 10, kBuzzSpeed = 5, kStandstill = 0.1f; ///< degrees a frame
/// The whirr is baked at the top speed and played slower as the spinner slows, but no slower than this, where the
/// bearing's hum would sink into a rumble that no spinner makes.
constexpr float kSlowestWhirr = 0.3f;

} // namespace

/// A fidget spinner that one finger turns and flicks. Its angles are clockwise, and its speeds in degrees a frame.
class Spinner : public Component {
public:
    LayerMask layerMask{0};
    float timerToccato = 0;        ///< seconds that a finger has rested on the fast spinner
    float sogliaToccato = 0;       ///< and after how many it takes hold
    float clampInerzia = 1;        ///< top speed
    float modificatoreInerzia = 1; ///< from the finger's last step to the speed
    float coefficenteFrenata = 0;  ///< speed lost each second; from 12 up it could jump over the standstill
    float angoloInerzia = 0;       ///< the speed
    Ref<Object> spinner;           ///< the part that turns
    bool premuto = false;          ///< held
    bool toccato = false;          ///< touched, but too fast to be held yet
    Ref<SoundSource> myAudio;

    /// The angle from `from` to `to`, going round by way of `right`.
    static float Angle360(Vec3 from, Vec3 to, Vec3 right) {
        const float angle = Angle(from, to);
        return Angle(right, to) > 90 ? 360 - angle : angle;
    }

    void OnStart() override { teleCamera = Camera::Main(); }

    void OnFrame() override {
        if (const auto touch = SampleOneFinger(inputGiu, inputOn, inputSu)) inputPosition = {touch->position, 0};

        if (inputGiu) Grab();
        if (inputOn && toccato) Rest();
        if (inputOn && premuto) Follow();
        if (inputSu && premuto) angoloInerzia = Clamp(deltaAngolo * modificatoreInerzia, -clampInerzia, clampInerzia);
        if (std::ranges::all_of(Input::Touches(), &Touch::Lifted)) premuto = toccato = false;
        Coast();
        angoloLastFrame = angoloCorrente;
        const float speed = std::abs(angoloInerzia) / clampInerzia;
        myAudio->volume = speed;
        myAudio->pitch = Lerp(kSlowestWhirr, 1, speed);
    }

private:
    float AngleOf(Vec3 point) const { return Angle360(kUp, Vec3(Vec2(point - spinner->Position()), 0), kRight); }

    void Grab() {
        const auto hit = Physics3D::Raycast(teleCamera->ScreenRay(Vec2(inputPosition)), kRayLength, layerMask);
        if (!hit) return;
        if (std::abs(angoloInerzia) > kTooFastToGrab) {
            toccato = true;
        } else {
            Hold();
        }
        posToccoStart = {Vec2(hit->point), 0};
        angoloIniziale = angoloLastFrame = AngleOf(posToccoStart);
    }

    void Rest() {
        timerToccato += Time::Delta();
        if (timerToccato <= sogliaToccato) return;
        timerToccato = 0;
        Hold();
        angoloLastFrame = AngleOf(teleCamera->ScreenToWorld(inputPosition));
    }

    void Hold() {
        premuto = true;
        toccato = false;
        angoloInerzia = deltaAngolo = 0;
    }

    void Follow() {
        posizioneDragger = {Vec2(teleCamera->ScreenToWorld(inputPosition)), 0};
        angoloCorrente = AngleOf(posizioneDragger);
        const float step = DeltaAngle(angoloLastFrame, angoloCorrente);
        spinner->Rotate({0, 0, -step});
        // A lift is reported in a frame of its own, after the finger's last movement.
        if (!inputSu || step != 0) deltaAngolo = step;
    }

    void Coast() {
        if (angoloInerzia == 0) return;
        spinner->Rotate({0, 0, -angoloInerzia});
        const float braked = angoloInerzia - Sign(angoloInerzia) * Time::Delta() * coefficenteFrenata;
        angoloInerzia = std::abs(angoloInerzia) > kStandstill ? braked : 0;
    }

    bool inputGiu = false, inputSu = false, inputOn = false; ///< the only finger lands, lifts, is there
    Vec3 inputPosition{0};
    Ref<Camera> teleCamera;
    Vec3 posToccoStart{0}, posizioneDragger{0};
    float angoloIniziale = 0, angoloCorrente = 0, angoloLastFrame = 0, deltaAngolo = 0; ///< of the finger
};

/// The hub, which buzzes under a finger while the spinner is fast.
class CentroSpinner : public Component {
public:
    Ref<Spinner> spinner;
    LayerMask layerMask{0};
    float sogliaTimer = 0; ///< seconds between buzzes

    void OnStart() override { teleCamera = Camera::Main(); }

    void OnFrame() override {
        velocita = spinner->angoloInerzia;
        if (Input::TouchCount() != 1 || std::abs(velocita) <= kBuzzSpeed) return;
        if (!Physics3D::Raycast(teleCamera->ScreenRay(Input::TouchAt(0).position), kRayLength, layerMask)) return;
        timer += Time::Delta();
        if (timer <= sogliaTimer) return;
        Box::Vibrate(3);
        timer = 0;
    }

private:
    Ref<Camera> teleCamera;
    float velocita = 0, timer = 0;
};

/// The disc that the arms smear into as the spinner speeds up.
class SpinnerBlur : public Component {
public:
    Ref<Spinner> spinner;
    Ref<Sprite> disc;

    void OnLateFrame() override {
        disc->color.a = InverseLerp(kBuzzSpeed, spinner->clampInerzia * 0.7f, std::abs(spinner->angoloInerzia));
        disc->SetEnabled(disc->color.a > 0);
    }
};

REGISTER_COMPONENT(Spinner, layerMask, timerToccato, sogliaToccato, clampInerzia, modificatoreInerzia,
                   coefficenteFrenata, angoloInerzia, spinner, premuto, toccato, myAudio);
REGISTER_COMPONENT(CentroSpinner, spinner, layerMask, sogliaTimer);
REGISTER_COMPONENT(SpinnerBlur, spinner, disc);

} // namespace dawdle
