#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// A typewriter's paper: the text typed so far, which always ends in the cursor "|". Lengths are counted in whole
/// characters. A long text wraps on the paper, and its oldest lines scroll off the top.
class Tastiera : public Component {
public:
    static constexpr std::string_view kCursore = "|";

    Ref<Text> scritta;              ///< the paper's text: the end of `testo`, as much of it as fits
    bool isCaps = true;             ///< letters are written in lower case while set
    bool isShift = false;           ///< keys with two symbols write the second
    bool debug = false;             ///< deleting takes any number of fingers
    float tempoRipetizione = 0.15f; ///< real seconds between deletes while the delete key is held
    std::string testo{kCursore};    ///< all that has been typed, with the cursor at its end

    /// One key's text: a character, two symbols joined by "|", or "return", "delete", "caps" or "shift".
    void Scrivi(const std::string& lettera);
    /// A new line.
    void Capo();
    /// Takes back the last character written.
    void Cancella();
    /// Bound to the delete key's press and release: deletes again and again while it is held.
    void StartCancella();
    void StopCancella();

    void OnCreate() override { Mostra(); }

private:
    Routine CancellaRipetuto();
    bool UnDito() const;
    void TogliUltimo();
    /// Shows the end of the text that fits on the paper, from the start of a line or a word.
    void Mostra();

    RoutineHandle ripetizione;
};

/// A key of the typewriter: its cap sinks with a clack when pressed, and its text goes to the paper. Caps and shift
/// stay down until they are pressed again.
class PulsanteTastiera : public Component {
public:
    std::string lettera;
    Ref<Tastiera> tastiera;
    Ref<Object> pulsante; ///< the cap that moves
    float velocitaPressione = 0.1f;
    Curve curvaPressione;
    float velocitaLascia = 0.12f;
    Curve curvaLascia;
    float randomPitch = 0.15f;
    SoundTakes suonoPremuto, suonoLasciato;
    bool isPressing = false; ///< the cap is still going down
    bool isUp = true;        ///< not latched down

    /// Bound to the key's press and release.
    void Premi();
    void Lascia();

private:
    Tween discesa;
};

} // namespace dawdle
