/*
 * Turns finger input into the motion, sound and vibration of a cube's controls, and turns the cube
 * itself. In FidgetCube, the stick, dial and pad share a pattern: entering sets a touched flag,
 * keeping sets loudness from the finger's speed, and leaving silences the source and clears the
 * flag. Buttons and the switch run tweens from a single call instead. CubeTumbler does not depend
 * on that class: it rotates its object freely during a drag, then Settle picks the face nearest
 * the front and OnFrame eases towards it.
 */
#include <array>

#include "engine/game_kit.h"
#include "engine/physics3d/collider3d.h"
#include "shell/box.h"
#include "toys/common/own_material.h"
#include "toys/input/touchable.h"

namespace dawdle {
namespace {

constexpr int kClickMillis = 15, kRubMillis = 2;
constexpr int kRollingChannel = 1;
constexpr float kSwitchOn = 80, kSwitchOff = 100;
/// The dial's notches are baked as a quick turn passes them, and a slower finger passes them more slowly.
constexpr float kSlowestNotches = 0.45f, kFastestNotches = 1.2f;

/// A rubbed control sounds as loud as the finger is fast.
void FollowSpeed(Ref<SoundSource> source, bool touched, const Tocco& tocco) {
    // A movement of 0.05 gives volume 0.5, and 0.1 or more gives full volume; off the object it is
    // 0. Untouched, the volume is left as it was, so the leave handlers have to zero it
    // themselves.
    if (touched) source->volume = tocco.isOnSceneObject ? Clamp01(Length(tocco.delta) * 10) : 0;
}

} // namespace

/// A cube with something to fiddle with on every face: buttons, a ball, a switch, rollers, a stick, a dial and a pad.
class FidgetCube : public Component {
public:
    std::vector<Color> coloriCasuali;
    Asset<Material> materialePlastica;

    std::vector<Ref<Object>> bottoni;
    float velocitaBottoni = 10;     ///< frames that a button takes each way
    float rientranzaBottoni = 0.2f; ///< its travel along its local x
    SoundTakes suonoBottone;

    Ref<Object> sfera, sferaY; ///< the ball, and its inner part that rolls up and down
    float velocitaRotazioneSferaY = 0, velocitaRotazioneSferaX = 0;
    SoundTakes suonoSfera;

    Ref<Object> interruttore;       ///< the switch's lever
    float velocitaInterruttore = 0; ///< seconds
    bool interruttoreAcceso = true;
    SoundTakes suonoInterrutore;
    Ref<BoxCollider3D> boxColliderInterruttoreSu, boxColliderInterruttoreGiu; ///< turn it on, and off

    std::vector<Ref<Object>> ingranaggi; ///< the rollers
    float velocitaIngranaggio = 0;
    int ingranaggioAttivo = 0;
    SoundTakes suonoIngranaggio;

    Ref<Object> joystick, centroJoystick;
    float inclinazioneJoystick = 0.3f;
    Ref<SoundSource> audioSourceJoystick;
    bool joystickToccato = false;

    Ref<Object> girello, centroGirello; ///< the dial
    float angoloGirello = 0;
    Ref<SoundSource> audioSourceGirello;
    bool girelloToccato = false;

    Ref<SoundSource> audioSourceBreathe; ///< the pad's
    bool breatheToccato = false;

    void OnCreate() override {
        materialePlastica = CopyMaterialUnder(object, materialePlastica);
        materialePlastica->color = RandomItem(coloriCasuali);
    }

    void PremiBottone(int tasto) {
        // The flag stays set through both ways of the travel, and a press meanwhile is ignored.
        // MoveButton aims relative to where the button stands, so a second press halfway could
        // leave it off its resting place.
        if (std::exchange(isBottoneAnimating.at(tasto), true)) return;
        Vibra(kClickMillis);
        MoveButton(tasto, -rientranzaBottoni).Easing(Ease::InOutSine).OnComplete(this, [this, tasto] {
            RilasciaBottone(tasto);
        });
        GestoreSuoni::Instance()->Play(suonoBottone, 1, 0.1f);
    }

    void RilasciaBottone(int tasto) {
        MoveButton(tasto, rientranzaBottoni).OnComplete(this, [this, tasto] { isBottoneAnimating.at(tasto) = false; });
    }

    void GiraSfera(const Tocco& tocco) {
        sfera->RotateAround(sfera->Position(), kUp, tocco.delta.x * velocitaRotazioneSferaY * Time::Delta());
        sferaY->RotateAround(sfera->Position(), kRight, tocco.delta.y * velocitaRotazioneSferaX * Time::Delta());
        Vibra(kRubMillis);
        GestoreSuoni::Instance()->Play(suonoSfera, 1, 0.05f, 0.3f, kRollingChannel, true);
    }

    void AzionaInterruttore() {
        // The state flips first, as the colliders and the angle are taken from the new value. The
        // enabled collider is the one that leads to the other state. They are set just here, so at
        // the start the scene must have them agree with interruttoreAcceso.
        interruttoreAcceso = !interruttoreAcceso;
        boxColliderInterruttoreGiu->SetEnabled(interruttoreAcceso);
        boxColliderInterruttoreSu->SetEnabled(!interruttoreAcceso);
        GestoreSuoni::Instance()->Play(suonoInterrutore, 1, 0.1f);
        Vibra(kClickMillis);
        Tween::LocalRotate(interruttore, {0, 0, interruttoreAcceso ? kSwitchOn : kSwitchOff}, velocitaInterruttore)
            .Easing(Ease::OutBounce);
    }

    // Has to come before GiraIngranaggio, which turns whichever roller was picked last; an index
    // past the list throws there, not here.
    void PrendiIngranaggio(int val) { ingranaggioAttivo = val; }

    void GiraIngranaggio(const Tocco& tocco) {
        ingranaggi.at(ingranaggioAttivo)->Rotate({0, tocco.delta.x * velocitaIngranaggio * Time::Delta(), 0});
        Vibra(kRubMillis);
        GestoreSuoni::Instance()->Play(suonoIngranaggio, 1, 0.08f, 1, kRollingChannel, true);
    }

    void EntraJoystick() { joystickToccato = true; }
    void KeepJoystick(const Tocco& tocco) { FollowSpeed(audioSourceJoystick, joystickToccato, tocco); }

    void GiraJoystick(const Tocco& tocco) {
        if (!tocco.isOnSceneObject) return;
        // The stick's foot aims past the cube's centre, at the origin, so its head leans towards the finger.
        AimStick(Normalized(centroJoystick->Position() - tocco.posizioneWorld) * inclinazioneJoystick);
        Vibra(kRubMillis);
    }

    void LasciaJoystick() {
        // KeepJoystick stops setting the volume once the flag is clear, so without this the sound
        // would hold its last loudness.
        audioSourceJoystick->volume = 0;
        AimStick(centroJoystick->Position());
        joystickToccato = false;
    }

    void EntraGirello() { girelloToccato = true; }
    void KeepGirello(const Tocco& tocco) {
        FollowSpeed(audioSourceGirello, girelloToccato, tocco);
        // Volume doubles as the measure of speed: at 0.5 the pitch is 0.825, halfway between the
        // two limits.
        audioSourceGirello->pitch = Lerp(kSlowestNotches, kFastestNotches, audioSourceGirello->volume);
    }

    void GiraGirello(const Tocco& tocco) {
        if (!tocco.isOnSceneObject) return;
        const Vec3 toFinger = tocco.posizioneWorld - centroGirello->Position();
        // The angle is absolute, from the centre's up direction to the finger, within -180 to 180.
        // The dial therefore turns to the finger at once, wherever it is touched.
        angoloGirello = SignedAngle(centroGirello->Up(), toFinger, centroGirello->Forward());
        girello->SetLocalEuler({0, 0, angoloGirello});
        Vibra(kRubMillis);
    }

    void LasciaGirello() {
        audioSourceGirello->volume = 0;
        girelloToccato = false;
    }

    void EntraBreathe() { breatheToccato = true; }
    void KeepBreathe(const Tocco& tocco) { FollowSpeed(audioSourceBreathe, breatheToccato, tocco); }

    void Breathe(const Tocco& tocco) {
        if (tocco.isOnSceneObject) Vibra(kRubMillis);
    }

    void LasciaBreathe() {
        audioSourceBreathe->volume = 0;
        breatheToccato = false;
    }

    void Vibra(int milli) { Box::Vibrate(milli); }
    void Prova() { Log::Info("ok"); }

private:
    Tween MoveButton(int index, float by) {
        const Ref<Object> button = bottoni.at(index);
        // The duration is a number of frames times the current frame's length: 10 at 1/60 s takes
        // about 0.17 s. It is fixed when the tween starts.
        return Tween::LocalMoveX(button, button->LocalPosition().x + by, velocitaBottoni * Time::Delta());
    }

    void AimStick(Vec3 at) { joystick->LookAt(at, -centroJoystick->Right()); }

    // Room for five buttons: at() throws for a higher index, before PremiBottone has moved or
    // played anything.
    std::array<bool, 5> isBottoneAnimating{};
};

/// Tumbles the cube under a finger, and settles it with one face upright towards the player.
class CubeTumbler : public Component {
public:
    std::vector<Ref<Object>> faces; ///< children whose controls stand out along their own -z
    int face = 0;                   ///< the one in front
    Vec3 lean{0};                   ///< at rest, so that two more faces show
    Vec2 degreesPerScreen{0};
    Event<> onTurned;

    void Next() { Show(face + 1); }
    // Adding the count less one avoids a negative index: with six faces, going back from 0 gives
    // 5, whereas -1 % 6 would be -1 in C++.
    void Previous() { Show(face + static_cast<int>(faces.size()) - 1); }

    void Tumble(const Tocco& tocco) {
        tumbling = true;
        const Vec2 turn = Vec2(tocco.delta) * degreesPerScreen;
        // World axes keep the cube following the finger however it already lies; its own axes
        // would turn along with it.
        object->Rotate({turn.y, -turn.x, 0}, Space::World);
    }

    void Settle() {
        // A release without a preceding tumble changes nothing and raises no event.
        if (!std::exchange(tumbling, false)) return;
        const Vec3 ahead = FromEuler(lean) * kForward;
        // Controls stand out along -z, so the face turned to the player has its forward pointing
        // away from them, closest to the lean's own forward; that gives the largest dot product.
        const auto nearest =
            std::ranges::max_element(faces, {}, [&](auto each) { return Dot(each->Forward(), ahead); });
        Show(static_cast<int>(nearest - faces.begin()));
    }

    void OnFrame() override {
        constexpr float kSettleShare = 0.16f;
        if (tumbling) return;
        // A face's rotation is the cube's times its local one, so cancelling the local one leaves
        // the face itself at the lean, upright. For this the faces must be direct children.
        const Quat rest = FromEuler(lean) * glm::conjugate(faces.at(face)->LocalRotation());
        // Each frame closes 16% of the remaining turn: 90 degrees off becomes 75.6, then about
        // 63.5.
        object->SetRotation(Slerp(object->Rotation(), rest, kSettleShare));
    }

private:
    void Show(int index) {
        // The list must not be empty, as the remainder would divide by zero.
        face = index % static_cast<int>(faces.size());
        onTurned.Raise();
    }

    bool tumbling = false;
};

REGISTER_COMPONENT(FidgetCube, coloriCasuali, materialePlastica, bottoni, velocitaBottoni, rientranzaBottoni,
                   suonoBottone, sfera, sferaY, velocitaRotazioneSferaY, velocitaRotazioneSferaX, suonoSfera,
                   interruttore, velocitaInterruttore, interruttoreAcceso, suonoInterrutore, boxColliderInterruttoreSu,
                   boxColliderInterruttoreGiu, ingranaggi, velocitaIngranaggio, ingranaggioAttivo, suonoIngranaggio,
                   joystick, centroJoystick, inclinazioneJoystick, audioSourceJoystick, girello, centroGirello,
                   angoloGirello, audioSourceGirello, audioSourceBreathe, PremiBottone, RilasciaBottone, GiraSfera,
                   AzionaInterruttore, PrendiIngranaggio, GiraIngranaggio, EntraJoystick, KeepJoystick, GiraJoystick,
                   LasciaJoystick, EntraGirello, KeepGirello, GiraGirello, LasciaGirello, EntraBreathe, KeepBreathe,
                   Breathe, LasciaBreathe, Vibra, Prova);
REGISTER_COMPONENT(CubeTumbler, faces, face, lean, degreesPerScreen, onTurned, Next, Previous, Tumble, Settle);

} // namespace dawdle
