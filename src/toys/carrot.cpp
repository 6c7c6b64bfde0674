#include "engine/animation/animator.h"
#include "engine/game_kit.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/collider3d.h"
#include "shell/box.h"

namespace dawdle {

/// A carrot's slices, in the order the knife cuts them. The last one is the stub, which is never cut off.
class CarotaPezzi : public Component {
public:
    std::vector<Ref<Body3D>> pezziCarota;
};

/// A knife that chops a carrot on a board, a slice a tap, while the camera follows the knife along it. The stub slides
/// away, the counter goes up, and a new carrot slides in.
class Carota : public Component {
public:
    Ref<Object> templateCarota;
    Ref<Object> carota;
    Ref<CarotaPezzi> scriptCarota;
    int tagli = 0; ///< slices cut off the carrot on the board
    bool canSlice = false;
    bool isSlicing = false;
    Ref<Animator> animazione; ///< the knife's chop
    SoundTakes suonoTaglio;
    Ref<Object> telecamera;
    Vec3 posizioneIniziale{0}; ///< of the camera
    Ref<Object> posizioneCarotaEntra, posizioneCarotaSeduta, posizioneCarotaEsce;
    Ref<Text> scrittaPunti;
    int punti = 0; ///< carrots finished

    void OnStart() override { posizioneIniziale = telecamera->Position(); }

    void Affetta() {
        if (canSlice && !isSlicing) StartRoutine(Chop());
    }

    void Rigenera() { StartRoutine(Change()); }

    /// Throws about the slices that have been cut; those still on the carrot, or travelling with it, stay put.
    void Shake() {
        constexpr float kThrow = 8;
        if (!scriptCarota) return;
        for (const auto& slice : scriptCarota->pezziCarota) {
            if (slice && slice->IsDynamic())
                slice->velocity = {RandomFloat(-kThrow, kThrow), RandomFloat(-kThrow, kThrow),
                                   RandomFloat(-kThrow, kThrow)};
        }
    }

private:
    Routine Chop() {
        constexpr float kPause = 0.1f, kSliceLength = 0.62f;
        isSlicing = true;
        Box::Vibrate(10);
        GestoreSuoni::Instance()->Play(suonoTaglio, 1, 0.03f, 1, 0, false);
        if (animazione) {
            animazione->Play("chop");
            animazione->Restart();
        }
        const auto& slices = scriptCarota->pezziCarota;
        bool last = false;
        if (tagli < static_cast<int>(slices.size())) {
            if (const auto& slice = slices[tagli]) {
                slice->SetKinematic(false);
                slice->velocity = {RandomFloat(-4, 4), RandomFloat(0, 4), 0};
            }
            ++tagli;
            last = tagli >= static_cast<int>(slices.size()) - 1;
            if (last) Rigenera();
        }
        co_await RealSeconds(kPause);
        // After the last slice the camera goes back to the start instead.
        if (!last) Tween::MoveZ(telecamera, telecamera->Position().z + kSliceLength, kPause);
        isSlicing = false;
    }

    Routine Change() {
        constexpr float kLeave = 0.5f, kArrive = 0.3f;
        co_await RealSeconds(0.1);
        ++punti;
        tagli = 0;
        canSlice = false;
        if (scrittaPunti) scrittaPunti->SetText(std::to_string(punti));
        Tween::KillOf(telecamera);
        Tween::MoveZ(telecamera, posizioneIniziale.z, kLeave);
        if (carota) {
            Tween::Move(carota, posizioneCarotaEsce->Position(), kLeave);
            Tween::Scale(carota, 0, kLeave);
        }
        if (scriptCarota) {
            for (const auto& slice : scriptCarota->pezziCarota) {
                if (!slice) continue;
                slice->SetKinematic(true);
                if (const auto collider = slice->object->Get<Collider3D>()) collider->SetEnabled(false);
            }
        }
        co_await RealSeconds(kLeave);

        if (carota) Destroy(carota);
        carota = Instantiate(templateCarota, posizioneCarotaEntra->Position(), AngleAxis(180, kUp), object);
        scriptCarota = carota->Get<CarotaPezzi>();
        carota->SetActive(true);
        Tween::Move(carota, posizioneCarotaSeduta->Position(), kArrive);
        co_await RealSeconds(kArrive);
        canSlice = true;
    }
};

REGISTER_COMPONENT(CarotaPezzi, pezziCarota);
REGISTER_COMPONENT(Carota, templateCarota, carota, scriptCarota, tagli, canSlice, isSlicing, animazione, suonoTaglio,
                   telecamera, posizioneIniziale, posizioneCarotaEntra, posizioneCarotaSeduta, posizioneCarotaEsce,
                   scrittaPunti, punti, Affetta, Rigenera, Shake);

} // namespace dawdle
