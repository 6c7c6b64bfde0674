/*
 * Colours a drawing area by area: SendColor takes the active colour from a swatch, Colora applies
 * it and Undo takes back the latest change, one step deep. The first enabling also picks which
 * variant of each ring shows.
 */
#include "toys/mandala.h"

#include <algorithm>

#include "shell/box.h"

namespace dawdle {
namespace {

constexpr int kVariants = 3; ///< of each ring, one of the first three shows
constexpr int kColourVibration = 6;

void ShowOneOf(const std::vector<Ref<Object>>& variants) {
    // A draw that falls past the end of the list or on an empty entry shows nothing for that ring.
    const int shown = RandomInt(0, kVariants);
    if (shown < static_cast<int>(variants.size()) && variants[shown]) variants[shown]->SetActive(true);
}

} // namespace

void Mandala::OnEnable() {
    // Later enablings return here, so the drawing keeps its rings.
    if (std::exchange(shown, true)) return;
    for (const auto* ring : {&primoGirone, &secondoGirone, &terzoGirone}) ShowOneOf(*ring);
}

void Mandala::Colora(Ref<Image> image) {
    if (!image) return;
    Box::Vibrate(kColourVibration);
    lastImage = image;
    // Must be saved before the next line, which turns an area already in the active colour back to
    // white.
    lastColor = image->color;
    image->color = image->color == coloreAttivo ? kWhite : coloreAttivo;
    if (pulsanteUndo) pulsanteUndo->SetActive(true);
}

void Mandala::Undo() {
    if (lastImage) lastImage->color = lastColor;
    if (pulsanteUndo) pulsanteUndo->SetActive(false);
}

void Mandala::SendColor(Ref<Image> image) {
    if (!image) return;
    coloreAttivo = image->color;
    const auto swatch = image->object->Get<UiRect>();
    if (selettoreColore && swatch) selettoreColore->SetAnchoredPosition(swatch->AnchoredPosition());
}

void Mandala::Scala(float scala) {
    if (content) content->SetLocalScale(Vec3(scala));
}

REGISTER_COMPONENT(Mandala, coloreAttivo, content, primoGirone, secondoGirone, terzoGirone, selettoreColore,
                   pulsanteUndo, lastImage, lastColor, Colora, SendColor, Undo, Scala);

} // namespace dawdle
