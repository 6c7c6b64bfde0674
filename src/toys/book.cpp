/*
 * Binds a book of random length when the toy opens, then keeps the number, the sound and the side
 * stacks in step with the open page. CreaLibro must run before AA, which reads the current page
 * and the page count back from the book. AA stores nothing itself, so calling it again just
 * redraws the same state, with another buzz.
 */
#include "toys/book.h"

#include "engine/input/input.h"
#include "shell/box.h"

namespace dawdle {

void Libro::OnStart() {
    Input::SetMultiTouch(false);
    CreaLibro();
    AA();
}

void Libro::CreaLibro() {
    constexpr float kBlankShare = 0.8f;
    int n = RandomInt(100, 200);
    // An odd draw such as 137 becomes 138, so the last index is odd, like the left pages, and the
    // back cover lands on a left half.
    if (n % 2 == 1) ++n;
    std::vector<Asset<Picture>> pages(n);
    pages[0] = copertina;
    pages[1] = pagSinistraVuota;
    pages[2] = pagDestra;
    for (int i = 3; i <= n - 3; ++i) {
        const bool blank = RandomFloat(0, 1) >= kBlankShare;
        pages[i] = i % 2 == 1 ? (blank ? pagSinistraVuota : pagSinistra) : (blank ? pagDestraVuota : pagDestra);
    }
    pages[n - 2] = pagDestraVuota;
    pages[n - 1] = copertinaBack;
    book->bookPages = std::move(pages);
    book->currentPage = 0;
}

void Libro::AA() {
    Box::Vibrate(6);
    const int c = book->currentPage, n = book->PageCount();
    // Counts openings, not single pages: c = 0 shows 1 and c = 6 shows 4.
    if (testo) testo->SetText(std::to_string(c / 2 + 1));
    if (c != 0) GestoreSuoni::Instance()->Play(suoni, 1, 0.1f, 1, 0, false);
    if (sottoSinistra) sottoSinistra->object->SetActive(c != 0 && c != 2);
    if (sottoDestra) sottoDestra->object->SetActive(c != n && c + 2 != n);
    // With no pages the share below would be 0 / 0.
    if (!posSotto || !posSopra || n == 0) return;
    const float read = static_cast<float>(c) / static_cast<float>(n);
    const float low = posSotto->AnchoredPosition().y, high = posSopra->AnchoredPosition().y;
    const auto lift = [](const Ref<UiRect>& stack, float y) {
        if (stack) stack->SetAnchoredPosition({stack->AnchoredPosition().x, y});
    };
    lift(sottoSinistra, Lerp(high, low, read));
    lift(sottoDestra, Lerp(low, high, read));
}

REGISTER_COMPONENT(Libro, book, testo, suoni, posSotto, posSopra, sottoSinistra, sottoDestra, copertina,
                   pagSinistraVuota, pagDestraVuota, pagSinistra, pagDestra, copertinaBack, CreaLibro, AA);

} // namespace dawdle
