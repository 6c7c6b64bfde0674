/*
 * Gathers typed text in one label and shows the value of the whole expression in the other. A
 * filled result label also marks the expression as finished, so the next key starts a new one.
 */
#include "engine/game_kit.h"
#include "minigames/jianPan/expressions.h"
#include "shell/key_button.h"

namespace dawdle {

/// A desk calculator, whose two labels are its whole state.
class enterGame_jianPan : public Component, public CalculatorInput {
public:
    Ref<Text> jiSuanQi_txt_input; ///< the typed expression
    Ref<Text> jiSuanQi_txt_res;   ///< its result; empty while typing

    void OnEnable() override { Clear(); }

    void InputStr(const std::string& text) override {
        if (!jiSuanQi_txt_res->text.empty()) Clear();
        jiSuanQi_txt_input->SetText(jiSuanQi_txt_input->text + text);
    }

    void CalculatorRes() override {
        const std::string input = jiSuanQi_txt_input->text;
        if (input.empty()) return;
        // Sixteen bytes still pass; seventeen wipe both labels, as does a leading sign that has
        // nothing to work on.
        if (input.front() == '*' || input.front() == '/' || input.size() > kLongestInput) return Clear();
        try {
            const auto [value, status] = calc::Expressions::Calculate(input);
            if (status == calc::Expressions::kMalformed) return Clear();
            jiSuanQi_txt_res->SetText(calc::FormatResult(value));
        } catch (const calc::EvaluationError& error) {
            // Here the typed text stays, unlike after a malformed expression, which clears it.
            Log::DeveloperWarning("{}", error.what());
        }
    }

private:
    static constexpr std::size_t kLongestInput = 16;

    void Clear() {
        jiSuanQi_txt_input->SetText("");
        jiSuanQi_txt_res->SetText("");
    }
};

REGISTER_COMPONENT(enterGame_jianPan, jiSuanQi_txt_input, jiSuanQi_txt_res);

} // namespace dawdle
