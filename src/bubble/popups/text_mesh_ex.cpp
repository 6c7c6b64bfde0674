/*
 * Steps a label's number towards a goal, one write a frame, in a routine that the shared component
 * runs.
 */
#include "bubble/popups/text_mesh_ex.h"

#include "bubble/data/bubble_score.h"

namespace dawdle {
namespace {

constexpr std::string_view NUMBERS = "0123456789";

Routine CountTo(Ref<Text> tm, int goal, float duration) {
    const int start = TextMeshEx::TrimToNumber(*tm), steps = std::abs(goal - start);
    float elapsed = 0;
    // Stops if the label is gone. From 0 to 100 in one second, the first frame shows 1 and half a
    // second shows 51; a duration of 0 jumps to the goal.
    for (int taken = 0; tm && taken < steps; elapsed += Time::Delta()) {
        taken = elapsed >= duration ? steps : static_cast<int>(elapsed / duration * steps) + 1;
        tm->SetText(BubbleScore::Format(goal > start ? start + taken : start - taken));
        co_await NextFrame();
    }
}

} // namespace

void TextMeshEx::IncreaseNumberWithAnimation(Ref<Text> tm, int goal, float duration) {
    instance->StartRoutine(CountTo(tm, goal, duration));
}

int TextMeshEx::TrimToNumber(const Text& tm) {
    std::string digits = tm.Shown();
    // Separators and signs go: "1,250" gives 1250.
    std::erase_if(digits, [](char each) { return NUMBERS.find(each) == std::string_view::npos; });
    const auto number = ParseInt(digits);
    if (!number) Log::Error("Error : TrimToNumber");
    return number.value_or(0);
}

REGISTER_COMPONENT(TextMeshEx);

} // namespace dawdle
