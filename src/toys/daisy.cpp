/*
 * Runs a flower that loses its petals to touches and then grows anew. Each petal watches the
 * touches itself; when plucked it tells the flower, which counts it and plays a sound, and gravity
 * takes the petal down. Landing in a trigger clears the petal's entry in the flower's `visibili`,
 * and the flower checks that list every frame and resets once no entry is left true. A petal's
 * gravity scale doubles as its state: 0 means held, anything else plucked.
 */
#include "toys/daisy.h"

#include "engine/render/camera.h"
#include "shell/toy_sounds.h"

namespace dawdle {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kPitchSpread = 0.1f;
constexpr int kPluckVibration = 7;

} // namespace

void GestoreMargherita::OnEnable() {
    // The places are recorded once only. A later switching on may find petals already fallen, and
    // their places would then become the ones to return to.
    if (enabledOnce) return;
    enabledOnce = true;
    Colora();
    visibili.assign(petali.size(), true);
    posizioniIniziali.clear();
    rotazioniIniziali.clear();
    for (const Ref<Object>& petal : petali) {
        // A missing petal still gets an entry, so that index i means the same petal in all the
        // lists.
        posizioniIniziali.push_back(petal ? petal->Position() : Vec3(0));
        rotazioniIniziali.push_back(petal ? petal->Rotation() : Quat{});
    }
}

void GestoreMargherita::OnFrame() {
    if (visibili.empty()) return; // a flower with no petals has none to lose
    // `none_of` is true for an empty list too, so without the check above a flower without petals
    // would reset in every frame.
    tuttiNascosti = std::ranges::none_of(visibili, [](bool shown) { return shown; });
    if (!tuttiNascosti) return;
    ResetPetali();
    Log::Info("SS");
}

void GestoreMargherita::Colora() {
    if (colori.empty()) return;
    // Drawn afresh each time, so the same colour can come twice running.
    const Color colour = colori[RandomIndex(colori)];
    for (const Ref<Object>& petal : petali)
        if (const Ref<Sprite> sprite = petal ? petal->Get<Sprite>() : nullptr) sprite->color = colour;
}

// Leaves `visibili` alone: a plucked petal counts as in sight until it lands.
void GestoreMargherita::Strappa() {
    ++strappati;
    GestoreSuoni::Instance()->Play(suono, 1, kPitchSpread, 1, 0);
}

void GestoreMargherita::ResetPetali() {
    Colora();
    visibili.assign(petali.size(), true);
    tuttiNascosti = false;
    strappati = 0;
    for (std::size_t i = 0; i < petali.size(); ++i) {
        const Ref<Object>& petal = petali[i];
        if (!petal) continue;
        // Taken out of the container while it is placed, since the container's scale may still be
        // changing from an earlier growth.
        petal->SetParent(object);
        petal->SetPosition(posizioniIniziali[i]);
        petal->SetRotation(rotazioniIniziali[i]);
        if (const Ref<Body2D> body = petal->Get<Body2D>()) {
            // Back to 0, which makes the petal ready for plucking again; the speeds are cleared
            // too, or it would drift off with what was left of its fall.
            body->gravityScale = 0;
            body->velocity = Vec2(0);
            body->angularVelocity = 0;
        }
        if (const Ref<Sprite> sprite = petal->Get<Sprite>())
            sprite->sortingOrder = RandomInt(1, 3); // in front of or behind its neighbours
        petal->SetParent(containerPetali);
    }
    if (!containerPetali) return;
    // A growth still under way would go on writing the scale. The container shrinks to nothing
    // only now that the petals are placed and under it again, so they grow out with it.
    growing.Kill();
    containerPetali->SetLocalScale(Vec3(0));
    growing = Tween::Scale(containerPetali, 1, kGrowSeconds);
}

void PetaloMargherita::OnEnable() {
    if (!col) col = object->Get<Collider2D>();
    if (!rigid) rigid = object->Get<Body2D>();
}

void PetaloMargherita::OnFrame() {
    if (!col || !rigid) return;
    const Camera* camera = Camera::Main();
    for (const Touch& touch : Input::Touches()) {
        // Each petal tests the touch for itself, so one finger where two overlap plucks both.
        // `gravita` must not be 0, or a plucked petal would still count as held.
        if (touch.phase == TouchPhase::Began && rigid->gravityScale == 0 && camera &&
            col->Contains(Vec2(camera->ScreenToWorld(touch.position)))) {
            if (gestoreMargherita) gestoreMargherita->Strappa();
            rigid->gravityScale = gravita;
            if (const Ref<Sprite> sprite = object->Get<Sprite>()) sprite->sortingOrder = -1; // behind the flower
            Box::Vibrate(kPluckVibration);
        } else if (touch.Lifted() && rigid->gravityScale != 0) {
            rigid->drag = 0;
            rigid->gravityScale = gravita;
        }
    }
}

// `indice` has to be the petal's own place in `petali`. If two petals shared one, another entry
// would stay true and the flower would not reset; an index outside the list is ignored.
void PetaloMargherita::OnTriggerEnter(const Contact2D& contact) {
    // Petals pass through each other: another petal is no place to land in.
    if (!gestoreMargherita || (contact.other && contact.other->Get<PetaloMargherita>())) return;
    auto& shown = gestoreMargherita->visibili;
    if (indice >= 0 && indice < static_cast<int>(shown.size())) shown[indice] = false;
}

REGISTER_COMPONENT(GestoreMargherita, suono, colori, petali, containerPetali, strappati, visibili, tuttiNascosti,
                   Colora, Strappa, ResetPetali);
REGISTER_COMPONENT(PetaloMargherita, indice, gestoreMargherita, gravita);

} // namespace dawdle
