#include "engine/game_kit.h"
#include "engine/render/mesh_renderer.h"
#include "shell/box.h"
#include "toys/input/touchable.h"

namespace dawdle {

/// A tube of toothpaste in sectors, from the closed end to the nozzle. A pressed sector passes its paste on towards the
/// nozzle, into the first sector with room, and what has nowhere to go comes out as a ribbon. Once it is all but
/// empty, the camera swings away and back to a full tube.
class Toothpaste : public Component {
public:
    static constexpr float kFull = 100;

    std::vector<float> settori;             ///< paste in each sector, the closed end first
    std::vector<Ref<Object>> pulsanti;      ///< what a finger presses on each sector, in the same order
    Ref<MeshRenderer> mesh;                 ///< blend shape i flattens sector i
    float velocitaSgonfio = 10;             ///< paste a second that a press moves out of a sector
    float pastaDentro = 0;                  ///< in a full tube
    float pastaUscita = 0;                  ///< out of the nozzle so far
    Ref<MeshRenderer> materialeDentifricio; ///< the ribbon, whose own "_CutOff" hides what is still inside
    Ref<MeshRenderer> materialeOmbra;       ///< its shadow, by "_Cutoff"
    Ref<Object> telecamera;
    SoundTakes suoni;
    bool isRecharging = false;

    void OnStart() override {
        ShowRibbon();
        pastaDentro = settori.empty() ? 0 : settori[0] * static_cast<float>(settori.size());
    }

    void OnFrame() override {
        for (std::size_t i = 0; i < settori.size(); ++i) mesh->SetWeight(static_cast<int>(i), kFull - settori[i]);
    }

    /// A finger held on a sector. Every `Touchable` hears every held finger, so only one on this sector squeezes.
    void Premi(const Tocco& tocco) {
        if (!tocco.isOnSceneObject) return;
        const auto sector = std::ranges::find(pulsanti, tocco.sceneObjectTocco);
        if (sector == pulsanti.end()) return;
        PremiTubo(static_cast<int>(sector - pulsanti.begin()));
        Suona();
    }

    void PremiTubo(int settorePremuto) {
        if (settorePremuto < 0 || settorePremuto >= static_cast<int>(settori.size())) return;
        float& paste = settori[settorePremuto];
        const float before = paste;
        if (before > 0) paste = std::max(0.f, before - velocitaSgonfio * Time::Delta());
        const float moved = before - paste;
        if (moved <= 0) return;
        if (settorePremuto + 1 == static_cast<int>(settori.size())) {
            EsciPasta(moved);
        } else {
            GonfiaSettore(settorePremuto + 1, moved);
        }
    }

    void Suona() { GestoreSuoni::Instance()->Play(suoni, 1, 0.1f, 0.3f, 0, true); }

    void ResetTubo() {
        std::ranges::fill(settori, kFull);
        pastaUscita = 0;
        ShowRibbon();
    }

private:
    /// Into the first sector from `settore` on that has room, which may then hold more than a full one.
    void GonfiaSettore(int settore, float paste) {
        for (std::size_t i = settore; i < settori.size(); ++i) {
            if (settori[i] < kFull) {
                settori[i] += paste;
                return;
            }
        }
        EsciPasta(paste);
    }

    void EsciPasta(float paste) {
        constexpr float kLeftInside = 10;
        pastaUscita += paste;
        ShowRibbon();
        if (pastaUscita > pastaDentro - kLeftInside && !isRecharging) StartRoutine(Ricarica());
    }

    void ShowRibbon() {
        const float hidden = pastaDentro > 0 ? 1 - pastaUscita / pastaDentro : 1;
        if (materialeDentifricio) materialeDentifricio->properties.numbers["_CutOff"] = hidden;
        if (materialeOmbra) materialeOmbra->properties.numbers["_Cutoff"] = hidden;
    }

    Routine Ricarica() {
        constexpr float kAway = 13.97f, kSwing = 0.3f;
        isRecharging = true;
        Tween::MoveX(telecamera, kAway, kSwing);
        co_await RealSeconds(kSwing);
        ResetTubo();
        telecamera->SetPosition({-kAway, telecamera->Position().y, telecamera->Position().z});
        Tween::MoveX(telecamera, 0, kSwing);
        isRecharging = false;
    }
};

REGISTER_COMPONENT(Toothpaste, settori, pulsanti, mesh, velocitaSgonfio, pastaDentro, pastaUscita, materialeDentifricio,
                   materialeOmbra, telecamera, suoni, isRecharging, Premi, PremiTubo, Suona, ResetTubo);

} // namespace dawdle
