/*
 * Scatters copies of the plain templates at random places and angles between four limits, puts one
 * special copy last, and shows a twin of that copy apart. Crea fills the heap on the first
 * enabling. A find or a reset starts the NewSearch routine, which swaps the special envelope for a
 * fresh one and strews the plain ones anew. Both paths end in HideSpecial, and both rely on the
 * special envelope being the last item of the list.
 */
#include "engine/game_kit.h"
#include "shell/box.h"
#include "toys/common/motion.h"

namespace dawdle {

/// A heap of envelopes, at the bottom of which lies the match of the one shown aside.
class EnvelopeController : public Component {
public:
    std::vector<Ref<Object>> plainTemplates, specialTemplates;
    int busteDaCreare = 0;                               ///< envelopes in the heap
    Ref<Object> limiteSx, limiteDx, limiteGiu, limiteSu; ///< its left, right, bottom and top
    Ref<Object> postoLetteraDaCercare;                   ///< where the sought one is shown
    Ref<Object> container;
    Ref<Shake> shakeScript;
    Asset<SoundClip> suonoTrovato, suonoShake;
    Ref<Object> bloccoIsResetting; ///< blocks input while a new search is set up

    /// The match was found.
    void Trovato();
    void RumoreShake() { GestoreSuoni::Instance()->Play(suonoShake, 1, 0.1f, 0.5f, 1, true); }
    void Reset() { StartRoutine(NewSearch()); }

    void OnEnable() override {
        if (listaBusteObj.empty()) Crea();
    }

private:
    void Crea();
    Routine NewSearch();
    Vec3 RandomPlace(float depth) const;
    void AddToHeap(Ref<Object> original);
    void HideSpecial();

    std::vector<Ref<Object>> listaBusteObj; ///< the heap, the special one last
    Ref<Object> letteraDaCercare;           ///< the shown copy
    float z = 0;
};

void EnvelopeController::Crea() {
    constexpr float kThickness = 0.005f;
    // Counting from 1 leaves room for the special envelope: with 4 to create, three plain ones lie
    // at depths 0.005, 0.010 and 0.015 and the special one at 0.020. z then stays there, so later
    // special envelopes get the same depth.
    for (int index = 1; index < busteDaCreare; ++index) {
        z += kThickness;
        AddToHeap(RandomItem(plainTemplates));
    }
    z += kThickness;
    HideSpecial();
    for (const auto& original : plainTemplates) original->SetActive(false);
    for (const auto& original : specialTemplates) original->SetActive(false);
}

void EnvelopeController::Trovato() {
    Log::Info("Trovato!");
    GestoreSuoni::Instance()->Play(suonoTrovato);
    Reset();
}

Routine EnvelopeController::NewSearch() {
    bloccoIsResetting->SetActive(true);
    co_await RealSeconds(1);
    // The special envelope has to go before the loop below, which moves whatever remains in the
    // list.
    DestroyNow(listaBusteObj.back());
    DestroyNow(letteraDaCercare);
    listaBusteObj.pop_back();
    for (const auto& envelope : listaBusteObj) {
        envelope->SetPosition(RandomPlace(envelope->Position().z));
        const auto body = envelope->Get<Body3D>();
        // Without this, an envelope would carry its earlier speed into its new place.
        body->velocity = body->angularVelocity = kZero;
    }
    HideSpecial();
    bloccoIsResetting->SetActive(false);
}

Vec3 EnvelopeController::RandomPlace(float depth) const {
    return {RandomFloat(limiteSx->Position().x, limiteDx->Position().x),
            RandomFloat(limiteGiu->Position().y, limiteSu->Position().y), depth};
}

void EnvelopeController::AddToHeap(Ref<Object> original) {
    const Vec3 place = RandomPlace(z);
    listaBusteObj.push_back(Instantiate(original, place, FromEuler(0, 0, RandomFloat(0, 360)), container));
    // The templates are switched off after the first deal, so a copy is switched on here whatever
    // its original's state.
    listaBusteObj.back()->SetActive(true);
}

void EnvelopeController::HideSpecial() {
    const auto chosen = RandomItem(specialTemplates);
    AddToHeap(chosen);
    letteraDaCercare = Instantiate(chosen, postoLetteraDaCercare->Position(), {}, postoLetteraDaCercare);
    letteraDaCercare->Get<Body3D>()->SetKinematic(true);
    letteraDaCercare->SetActive(true);
    // The list has just changed, so the shaker is given it anew.
    shakeScript->SetRigidbody(listaBusteObj);
}

REGISTER_COMPONENT(EnvelopeController, plainTemplates, specialTemplates, busteDaCreare, limiteSx, limiteDx, limiteGiu,
                   limiteSu, postoLetteraDaCercare, container, shakeScript, suonoTrovato, suonoShake, bloccoIsResetting,
                   Trovato, RumoreShake, Reset);

} // namespace dawdle
