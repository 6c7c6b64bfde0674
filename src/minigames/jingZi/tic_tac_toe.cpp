/*
 * Runs match after match around EquicRes. A cross goes down in XiaQi and is judged after a pause;
 * if the match goes on, EquicRes passes the turn and sets the machine's nought at once, which
 * calls EquicRes again and returns the turn. Which crosses and noughts are active is the whole
 * record of the board.
 */
#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

enum class jingZi_RES { Win, Fail, PingJu, jiXu };

/// Endless matches of noughts and crosses against a machine that blocks but never plans.
class enterGame_jingZi : public Component {
public:
    using Cells = std::vector<Ref<Object>>; ///< row by row from 1; entry 0 is unused

    Cells btn_qiZis, qi_xs, qi_os; ///< the buttons, the player's crosses, the machine's noughts
    Ref<Object> resGang;           ///< parent of the strokes through a winning line
    Asset<SoundClip> winClip, failClip, pingJuClip;
    SoundTakes clickClip;                    ///< a mark set down
    jingZi_RES jingZi_res = jingZi_RES::Win; ///< of the last match
    bool isPlayerXiaQi = true;               ///< it is the player's turn
    bool canPlayerXiaQi = false;             ///< no move is being judged

    void OnCreate() override {
        for (int cell = 1; cell <= kCells; ++cell) {
            qi_xs.push_back(btn_qiZis.at(cell)->Find("x"));
            qi_os.push_back(btn_qiZis.at(cell)->Find("o"));
        }
        // The loop filled both lists from index 0, so a blank entry goes in front to make the
        // index equal the cell number.
        qi_xs.emplace(qi_xs.begin());
        qi_os.emplace(qi_os.begin());
        startGame();
    }

    /// The player's move.
    void XiaQi(Ref<Object> obj) {
        if (!isPlayerXiaQi || !canPlayerXiaQi) return;
        if (obj->Find("x")->ActiveSelf() || obj->Find("o")->ActiveSelf()) return;
        // Closed before the delay, so a second tap during the one second of thinking cannot set
        // another cross.
        canPlayerXiaQi = false;
        Place(obj->Find("x"), kCrossPitch);
        MyTool::DelayToDo([this] { EquicRes(); }, kThinkSeconds, allTweens);
    }

private:
    static constexpr int kCells = 9;
    static constexpr float kThinkSeconds = 1, kResultBeat = 0.5f, kCrossPitch = 0.8f;
    static constexpr std::array<std::array<int, 3>, 8> kLines{
        {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {3, 5, 7}, {1, 5, 9}}};

    void startGame() {
        for (int cell = 1; cell <= kCells; ++cell) {
            qi_xs[cell]->SetActive(false);
            qi_os[cell]->SetActive(false);
        }
        // The player opens after a win or a draw, the machine after the player's defeat. The board
        // is already empty here, so that opening nought goes to cell 1.
        isPlayerXiaQi = jingZi_res != jingZi_RES::Fail;
        if (!isPlayerXiaQi) AiXiaQi_SuiJi();
        canPlayerXiaQi = true;
    }

    /// Judges the board and hands the turn over.
    void EquicRes() {
        // Lines are tested before the full board because the ninth mark may complete one: a last
        // cross in 9, with crosses in 1 and 5, is a win and not a draw.
        if (const int stroke = CompleteLine(qi_os)) return Finish(jingZi_RES::Fail, stroke, failClip);
        if (const int stroke = CompleteLine(qi_xs)) return Finish(jingZi_RES::Win, stroke, winClip);
        if (!FirstEmptyCell()) return Finish(jingZi_RES::PingJu, 0, pingJuClip);
        isPlayerXiaQi = !isPlayerXiaQi;
        if (isPlayerXiaQi) {
            canPlayerXiaQi = true;
        } else if (const int block = GetInterceptionPosition(); block != -1) {
            PlaceNought(block);
        } else {
            AiXiaQi_SuiJi();
        }
    }

    void Finish(jingZi_RES result, int stroke, const Asset<SoundClip>& clip) {
        jingZi_res = result;
        ShowResGang(stroke);
        MyTool::DelayToDo([clip] { MyAudios::Instance()->PlaySound(clip); }, kResultBeat, allTweens);
        const auto restart = [this] {
            ShowResGang(0);
            startGame();
        };
        MyTool::DelayToDo(restart, 2 * kResultBeat, allTweens);
    }

    // Takes the lowest free cell, with no chance involved. On a full board value() would throw,
    // but EquicRes has ruled that out and startGame has just cleared the cells.
    void AiXiaQi_SuiJi() { PlaceNought(FirstEmptyCell().value()); }

    void PlaceNought(int cell) {
        Place(qi_os[cell], 1);
        EquicRes();
    }

    void Place(Ref<Object> piece, float pitch) {
        piece->SetActive(true);
        piece->SetLocalScale(Vec3(1.3f));
        allTweens.Add(Tween::Scale(piece, 1, 0.18f).Easing(Ease::OutBack));
        MyAudios::Instance()->PlaySound(clickClip.Next(), false, 1, pitch);
    }

    /// The cell that would complete a line of crosses, or -1.
    int GetInterceptionPosition() const {
        for (const auto& line : kLines) {
            // Two crosses are not enough: with a nought in 9 beside crosses in 1 and 5, the inner
            // loop finds no free cell and the search moves on. Of two open threats, the one
            // earlier in kLines is blocked.
            if (CountOn(line, qi_xs) != 2) continue;
            for (const int cell : line) {
                if (isEmptyPos(cell)) return cell;
            }
        }
        return -1;
    }

    static int CountOn(const std::array<int, 3>& line, const Cells& pieces) {
        return static_cast<int>(std::ranges::count_if(line, [&](int cell) { return pieces[cell]->ActiveSelf(); }));
    }

    /// The number of its stroke, or 0.
    static int CompleteLine(const Cells& pieces) {
        for (int i = 0; i < std::ssize(kLines); ++i) {
            // Counted from 1 so that 0 can mean no line: 3, 5, 7 is the seventh entry and shows
            // "res_7".
            if (CountOn(kLines[i], pieces) == 3) return i + 1;
        }
        return 0;
    }

    std::optional<int> FirstEmptyCell() const {
        for (int cell = 1; cell <= kCells; ++cell) {
            if (isEmptyPos(cell)) return cell;
        }
        return {};
    }

    bool isEmptyPos(int pos) const { return !qi_xs[pos]->ActiveSelf() && !qi_os[pos]->ActiveSelf(); }
    void ShowResGang(int i) const { MyTool::ShowObjTargetChildObj(resGang, "res_" + std::to_string(i)); }

    TweenList allTweens;
};

REGISTER_COMPONENT(enterGame_jingZi, btn_qiZis, resGang, winClip, failClip, pingJuClip, clickClip, jingZi_res,
                   canPlayerXiaQi, XiaQi);

} // namespace dawdle
