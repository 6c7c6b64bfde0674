/*
 * Turns key presses into typewriter text and shows as much of its end as fits on the paper. A
 * key's `Premi` moves the cap and passes its text to `Tastiera::Scrivi`, which edits `testo` and
 * ends in `Mostra`. Each edit takes the cursor off, changes the text and puts the cursor back, so
 * `testo` must end in the cursor between calls. The full text stays in `testo`; trimming affects
 * just what is displayed.
 */
#include "toys/typewriter.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace dawdle {
namespace {

/// Where the last character of UTF-8 text begins.
size_t LastCharacter(std::string_view text) {
    size_t at = text.size();
    // Bytes of the form 10xxxxxx continue a character, so the loop steps back over them. For "aè",
    // three bytes, it passes index 2 and stops at 1. Empty text gives 0.
    while (at > 0 && (static_cast<unsigned char>(text[--at]) & 0xC0) == 0x80) {
    }
    return at;
}

/// The first character of UTF-8 text, whole.
std::string FirstCharacter(std::string_view text) {
    if (text.empty()) return {};
    size_t end = 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return std::string(text.substr(0, end));
}

Tween MoveCap(const Ref<Object>& cap, float y, float seconds, const Curve& curve) {
    const Tween tween = Tween::LocalMoveY(cap, y, seconds).RealTime();
    // A key with no curve of its own falls back to a standard easing.
    return curve.keys.empty() ? tween.Easing(Ease::OutQuad) : tween.Easing(curve);
}

} // namespace

bool Tastiera::UnDito() const {
    return debug || Input::TouchCount() == 1;
}

void Tastiera::TogliUltimo() {
    testo.erase(LastCharacter(testo));
}

void Tastiera::Scrivi(const std::string& lettera) {
    if (lettera == "return") {
        Capo();
    } else if (lettera == "delete") {
        if (UnDito()) Cancella();
    } else if (lettera == "caps") {
        isCaps = !isCaps;
    } else if (lettera == "shift") {
        isShift = !isShift;
    } else {
        std::string carattere = lettera;
        if (isShift) {
            // A key "1|!" writes "!" with shift and "1" without. A key with a single symbol does
            // not split in two and is written as it is.
            const std::vector<std::string> simboli = Split(lettera, '|');
            if (simboli.size() == 2) carattere = simboli[1];
        } else {
            carattere = FirstCharacter(lettera);
        }
        if (isCaps) carattere = ToLower(carattere);
        TogliUltimo();
        testo += carattere;
        testo += kCursore;
        Mostra();
    }
}

void Tastiera::Capo() {
    TogliUltimo();
    testo += "\n";
    testo += kCursore;
    Mostra();
}

void Tastiera::Cancella() {
    // Fewer than two characters means that just the cursor is left, with nothing to delete.
    if (DecodeUtf8(testo).size() < 2) return;
    // The first call removes the cursor, the second the character before it: "ab|" becomes "a|".
    TogliUltimo();
    TogliUltimo();
    testo += kCursore;
    Mostra();
}

void Tastiera::StartCancella() {
    if (!UnDito()) return;
    // Any earlier repeat is stopped first, so two loops never delete at once and `StopCancella`
    // has a single handle to end.
    ripetizione.Stop();
    ripetizione = StartRoutine(CancellaRipetuto());
}

void Tastiera::StopCancella() {
    ripetizione.Stop();
}

Routine Tastiera::CancellaRipetuto() {
    while (true) {
        // The wait comes first, so a release within `tempoRipetizione` stops the loop before it
        // deletes anything.
        co_await RealSeconds(tempoRipetizione);
        Cancella();
    }
}

void Tastiera::Mostra() {
    // The paper runs up off the screen, so lines dropped from the top of what is shown have long left the view.
    constexpr float kAltezzaCarta = 14;
    constexpr size_t kRiserva = 1500;
    if (!scritta) return;
    scritta->SetText(testo);
    if (scritta->Measure().y <= kAltezzaCarta) return;
    // The tail that fits, starting at a word: the search keeps to the last stretch of a long text.
    std::vector<size_t> inizi;
    for (size_t at = testo.size() > kRiserva ? testo.size() - kRiserva : 0; at < testo.size(); ++at) {
        // Starts lie just after a space or a newline, so a cut cannot split a UTF-8 character even
        // if the search begins inside one.
        if (at > 0 && (testo[at - 1] == ' ' || testo[at - 1] == '\n')) inizi.push_back(at);
    }
    size_t low = 0, high = inizi.size();
    // Binary search for the earliest start that fits, relying on later starts needing no more
    // height. With four starts of which 2 and 3 fit, it tries 2, then 1, and settles on 2.
    while (low < high) {
        const size_t mid = (low + high) / 2;
        scritta->SetText(testo.substr(inizi[mid]));
        if (scritta->Measure().y <= kAltezzaCarta) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    // The last trial may have been one that did not fit, so the text is set again. If no start
    // fits, the cursor alone is shown.
    scritta->SetText(low < inizi.size() ? testo.substr(inizi[low]) : testo.substr(LastCharacter(testo)));
}

void PulsanteTastiera::Premi() {
    constexpr float kAbbassato = -0.125f;
    constexpr int kVibrazione = 5;
    // Ends moves still pending on the cap, such as a delayed rise, which would pull against the
    // new descent.
    Tween::KillOf(pulsante);
    discesa = MoveCap(pulsante, kAbbassato, velocitaPressione, curvaPressione).OnComplete(this, [this] {
        isPressing = false;
    });
    GestoreSuoni::Instance()->Play(suonoPremuto, 1, randomPitch, 1, 1);
    // A press while the cap is still going down moves and sounds it again but writes nothing.
    if (!isPressing && !lettera.empty()) {
        tastiera->Scrivi(lettera);
        // The first press latches the key, so `Lascia` leaves it down; the second unlatches it and
        // the release lets it rise.
        if (lettera == "caps" || lettera == "shift") isUp = !isUp;
    }
    isPressing = true;
    Box::Vibrate(kVibrazione);
}

void PulsanteTastiera::Lascia() {
    if (!isUp) return;
    // A quick tap lets the cap reach the bottom before it comes back up.
    const float resto = discesa.IsAlive() ? discesa.Duration() - discesa.Elapsed() : 0;
    // Released 0.04 s into a descent of 0.1 s, the cap waits the remaining 0.06 s.
    MoveCap(pulsante, 0, velocitaLascia, curvaLascia).After(std::max(resto, 0.f));
    GestoreSuoni::Instance()->Play(suonoLasciato, 1, randomPitch, 1, 0);
}

REGISTER_COMPONENT(Tastiera, scritta, isCaps, isShift, debug, tempoRipetizione, testo, Scrivi, Capo, Cancella,
                   StartCancella, StopCancella);
REGISTER_COMPONENT(PulsanteTastiera, lettera, tastiera, pulsante, velocitaPressione, curvaPressione, velocitaLascia,
                   curvaLascia, randomPitch, suonoPremuto, suonoLasciato, isPressing, isUp, Premi, Lascia);

} // namespace dawdle
