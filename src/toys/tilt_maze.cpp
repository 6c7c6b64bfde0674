/*
 * Puts together a tilt maze from one upper and one lower variant, and does so again when the
 * goal's trigger is entered. `GeneraPuzzle` serves both the start and each win.
 */
#include "toys/tilt_maze.h"

namespace dawdle {

void Labirinto::GeneraPuzzle() {
    if (pallina) {
        if (partenzaPallina) pallina->object->SetPosition(partenzaPallina->Position());
        // Without clearing both speeds, the ball would carry its roll into the new maze.
        pallina->velocity = Vec2(0);
        pallina->angularVelocity = 0;
    }
    TogliPezzi();
    // All variants are hidden by now, so one per half shows. The draws are independent: 3 upper
    // and 4 lower variants give 12 mazes, and the same one can come up twice running.
    if (!pezziSopra.empty()) RandomItem(pezziSopra)->SetActive(true);
    if (!pezziSotto.empty()) RandomItem(pezziSotto)->SetActive(true);
}

void Labirinto::TogliPezzi() {
    for (const Ref<Object>& pezzo : pezziSopra)
        if (pezzo) pezzo->SetActive(false);
    for (const Ref<Object>& pezzo : pezziSotto)
        if (pezzo) pezzo->SetActive(false);
}

void LabirintoCollider::OnTriggerEnter(const Contact2D&) {
    GestoreSuoni::Instance()->Play(suonoVittoria, 1, 0, 1, 1, false);
    if (labirinto) labirinto->GeneraPuzzle();
}

REGISTER_COMPONENT(Labirinto, pezziSopra, pezziSotto, pallina, partenzaPallina, GeneraPuzzle, TogliPezzi);
REGISTER_COMPONENT(LabirintoCollider, labirinto, suonoVittoria);

} // namespace dawdle
