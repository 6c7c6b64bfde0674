#include <array>
#include <vector>

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// Tic-tac-toe on a board of buttons, the player's X against the machine's O. The machine only blocks: it takes the
/// third cell of a line where the player has two, and otherwise a free cell at random. A line is drawn in its owner's
/// colour and the board clears 0.8 s later; a draw clears it at once.
class TrisController : public Component {
public:
    std::vector<int> matrice =
        std::vector<int>(9);   ///< by cell, row by row: 0 empty, 1 the player's X, 2 the machine's O
    std::vector<Color> colori; ///< 1 the player's line, 2 the machine's
    std::vector<Ref<Image>> xObj, oObj;
    std::vector<Ref<Image>> lineeVittoria; ///< by line: the rows, the columns, then the two diagonals
    std::vector<Asset<SoundClip>> suoni;   ///< the player wins, a draw, the machine wins, a mark is placed
    SoundTakes segno;                      ///< takes of the mark's sound, which stand in for the last clip
    bool tuoTurno = true;
    bool cantTouch = false;
    bool vinto = false;
    int doveMetteNemico = -1;
    int wins = 0, losses = 0, draws = 0; ///< since the toy opened

    void CliccaHotspot(int val);
    void Compari(int cosa, int dove);
    void TuoTurno();
    void SuoTurno();
    void CanPlay() { cantTouch = false; }
    bool IsPieno() const;
    void ControllaSeVinto();
    void TurnoAvversario();
    void Pareggio();
    void Ripeti();

    void OnFrame() override {
        if (!tuoTurno) TurnoAvversario();
    }

private:
    static constexpr std::array<std::array<int, 3>, 8> kLinee{{
        {0, 1, 2},
        {3, 4, 5},
        {6, 7, 8},
        {0, 3, 6},
        {1, 4, 7},
        {2, 5, 8},
        {0, 4, 8},
        {2, 4, 6},
    }};
    /// The player's two marks that the machine answers, and the cell it then takes, in the order it looks.
    struct Parata {
        int a, b, target;
    };
    static constexpr std::array<Parata, 16> kParate{{
        {0, 1, 2},
        {3, 4, 5},
        {6, 7, 8},
        {2, 1, 0},
        {5, 4, 3},
        {8, 7, 6},
        {0, 3, 6},
        {1, 4, 7},
        {2, 5, 8},
        {6, 3, 0},
        {7, 4, 1},
        {8, 5, 2},
        {0, 4, 8},
        {8, 4, 0},
        {2, 4, 6},
        {6, 4, 2},
    }};

    void Play(size_t clip, float randomPitch, int channel);

    int xFading = 0; ///< the player's marks still fading in
};

void TrisController::Play(size_t clip, float randomPitch, int channel) {
    if (clip == 3 && segno) {
        GestoreSuoni::Instance()->Play(segno, 1, randomPitch, 1, channel, false);
    } else if (clip < suoni.size()) {
        GestoreSuoni::Instance()->Play(suoni[clip], 1, randomPitch, 1, channel, false);
    }
}

void TrisController::CliccaHotspot(int val) {
    if (cantTouch || !tuoTurno || val < 0 || val > 8 || matrice[val] != 0) return;
    Box::Vibrate(7);
    Compari(1, val);
    ControllaSeVinto();
}

void TrisController::Compari(int cosa, int dove) {
    cantTouch = true;
    const Ref<Image> mark = (cosa == 1 ? xObj : oObj)[dove];
    mark->color = Color(1, 1, 1, 0);
    mark->object->SetActive(true);
    if (cosa == 1) ++xFading;
    Tween::Fade(mark, 1, 0.5f).OnComplete(this, [this, cosa] {
        if (cosa == 1) {
            --xFading;
            TuoTurno();
        } else {
            SuoTurno();
        }
    });
    Play(3, 0.2f, 0);
    matrice[dove] = cosa;
}

void TrisController::TuoTurno() {
    if (!vinto) tuoTurno = false;
}

void TrisController::SuoTurno() {
    if (vinto) return;
    tuoTurno = true;
    cantTouch = false;
}

bool TrisController::IsPieno() const {
    for (const int cell : matrice) {
        if (cell == 0) return false;
    }
    return true;
}

void TrisController::TurnoAvversario() {
    if (vinto || IsPieno()) return;
    int cell = -1;
    for (const Parata& parata : kParate) {
        if (matrice[parata.a] == 1 && matrice[parata.b] == 1 && matrice[parata.target] == 0) {
            cell = parata.target;
            break;
        }
    }
    while (cell < 0) {
        const int drawn = RandomInt(0, 9);
        if (matrice[drawn] == 0) cell = drawn;
    }
    doveMetteNemico = cell;
    Compari(2, cell);
    tuoTurno = true;
    ControllaSeVinto();
}

void TrisController::ControllaSeVinto() {
    int linea = -1, owner = 0;
    for (const int who : {1, 2}) {
        for (size_t i = 0; i < kLinee.size(); ++i) {
            const auto& [a, b, c] = kLinee[i];
            if (matrice[a] == who && matrice[b] == who && matrice[c] == who) {
                linea = static_cast<int>(i);
                owner = who;
            }
        }
    }
    if (linea < 0) {
        if (IsPieno()) Pareggio();
        return;
    }
    const Ref<Image> line = lineeVittoria[linea];
    const Color colour = owner < static_cast<int>(colori.size()) ? colori[owner] : Color(1, 1, 1, 1);
    line->color = Color(colour.r, colour.g, colour.b, 0);
    line->object->SetActive(true);
    Tween::Fade(line, 1, 0.8f).OnComplete(this, [this] { Ripeti(); });
    Play(owner == 1 ? 0 : 2, 0, 1);
    ++(owner == 1 ? wins : losses);
    tuoTurno = true;
    cantTouch = true;
    vinto = true;
}

void TrisController::Pareggio() {
    ++draws;
    Play(1, 0, 1);
    Ripeti();
    // The last X is still fading in. Once it has, the machine opens the next game, and only after its mark is it the
    // player's turn: a tap in between would give it two moves running.
    if (xFading > 0) cantTouch = true;
}

void TrisController::Ripeti() {
    tuoTurno = true;
    cantTouch = false;
    for (const auto& mark : xObj) mark->object->SetActive(false);
    for (const auto& mark : oObj) mark->object->SetActive(false);
    for (const auto& line : lineeVittoria) line->object->SetActive(false);
    std::fill(matrice.begin(), matrice.end(), 0);
    vinto = false;
}

REGISTER_COMPONENT(TrisController, matrice, colori, xObj, oObj, lineeVittoria, suoni, segno, tuoTurno, cantTouch, vinto,
                   doveMetteNemico, wins, losses, draws, CliccaHotspot, CanPlay, Ripeti);

} // namespace dawdle
