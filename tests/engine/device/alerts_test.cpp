/*
 * Shows system alerts over a game that polls the input itself, and checks that taps and keys
 * answer the alerts without reaching the game. Three alerts are queued at once, and answering the
 * front one makes way for the next, while note collects one letter per answer.
 */
#include "engine/device/alerts.h"

#include "engine/render/text.h"
#include "support/fingers.h"

namespace dawdle {
namespace {

/// A game that reads the input directly.
class InputWatcher : public Component {
public:
    int presses = 0, lifts = 0;

    void OnFrame() override {
        presses += Input::PointerPressed() || Input::KeyPressed(Key::Escape);
        lifts += Input::PointerReleased();
    }
};

Vec2 PlaceOf(const char* button) {
    return FindObject("SystemAlert")->FindDeep(button)->Position();
}

TEST(Alerts, QueueUpAndKeepTheInputFromTheGame) {
    const auto game = Object::Create("game")->Add<InputWatcher>();
    std::string answers;
    const auto note = [&](bool positive) { answers += positive ? 'y' : 'n'; };
    // This finger is still down when the alerts open. It is the one press the game counts until
    // they are gone.
    test::PressAt({50, 50});
    Alerts::Show({"First", "Sure?", "Yes", "No", note});
    Alerts::Show({"Second", "Done.", "OK", "", note});
    Alerts::Show({"Third", "Leave?", "Yes", "No", note});
    test::Step(5);
    EXPECT_EQ(game->lifts, 1) << "the finger that was down must not stay down";

    test::TapAt({50, 50});
    EXPECT_EQ(answers, "");
    test::TapAt(PlaceOf("negative"));
    test::Step(5);
    EXPECT_EQ(FindObject("SystemAlert")->FindDeep("title")->Get<Text>()->Shown(), "Second");
    // An empty negative label hides that button, and the positive one moves to the middle.
    EXPECT_FALSE(FindObject("SystemAlert")->FindDeep("negative")->ActiveSelf());
    EXPECT_EQ(PlaceOf("positive").x, Screen::Width() / 2);
    test::TapAt(PlaceOf("positive"));
    test::Step(5);
    Inject::KeyDown(Key::Escape);
    test::Step(5);

    // No by a tap, OK by a tap, then Escape, which counts as the negative answer.
    EXPECT_EQ(answers, "nyn");
    EXPECT_FALSE(FindObject("SystemAlert"));
    EXPECT_EQ(game->presses, 1);
    EXPECT_EQ(game->lifts, 1);
    test::TapAt({50, 50});
    EXPECT_EQ(game->presses, 2);
}

} // namespace
} // namespace dawdle
