/*
 * Runs short play scripts through PlayScript and checks the verdict, the printed text and the
 * complaints. Play writes the script to a temporary folder, captures both output streams and
 * returns them with the result. Extra commands registered here let a script log an error, crash at
 * once, crash while shutting down or block the main thread, so that the reporting of such mishaps
 * can be tested.
 */
#include "drive/script.h"

#include <gmock/gmock.h>

#include "drive/stage.h"
#include "engine/core/files.h"
#include "engine/core/loop.h"
#include "support/support.h"

namespace dawdle::drive {
namespace {

using testing::HasSubstr;

bool crashWhenShuttingDown = false;
// Registered for every shutdown, so it must do nothing until crashlater has set the flag.
const FrameStep kCrashWhenShuttingDown(FramePhase::Shutdown, [] {
    if (crashWhenShuttingDown) std::abort();
});

const Command kMishaps[] = {
    {"complain", [](Player&, Words&) { Log::Error("a complaint"); }},
    {"crash", [](Player&, Words&) { std::abort(); }},
    {"crashlater", [](Player&, Words&) { crashWhenShuttingDown = true; }},
    // Work of the next frame that keeps the main thread busy for longer than a player bears.
    {"stall",
     [](Player&, Words&) {
         // Posting puts the delay into a later frame than the command itself, so the complaint
         // names the line after stall. The loop spins instead of sleeping to keep the thread busy.
         PostToMainThread([] {
             const double start = ThreadMilliseconds();
             while (ThreadMilliseconds() - start < 1200) {
             }
         });
     }},
};

struct Outcome {
    bool passed;
    std::string printed, complaints;
};

// Plays the text as test.play. With drawn set, pictures go to a folder inside the temporary one
// and vanish with it on return; otherwise the path for them stays empty.
Outcome Play(const std::string& text, int seed = 1, bool drawn = false) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "test.play", text);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const std::filesystem::path shots = drawn ? folder.Path() / "shots" : "";
    const bool passed = PlayScript(ReadScript(folder.Path() / "test.play"), {.seed = seed, .shots = shots});
    // Braces evaluate from left to right, and each call ends its capture, so either stream can be
    // read just once.
    return {passed, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

TEST(Scripts, EveryKindOfFailureNamesItsLine) {
    // Each pair holds the script lines and a part of what must appear on the error stream.
    const std::pair<std::string, std::string> cases[] = {
        {"expect timescale == 2", "test.play:2: expected timescale (which is 1) == 2"},
        {"expect not @nobody.x == 1", "test.play:2: expected not @nobody.x (there is no object nobody)"},
        {"wait until @nobody within 1", "test.play:2: waited in vain"},
        {"tap 2000,0", "test.play:2: 2000,0 is off the screen"},
        {"tpa 1,1", "test.play:2: unknown command"},
        {"complain\nwait 1", "test.play:3: an error was logged: a complaint"},
        {"expect error \"a complaint\"", "never came"},
        {"crash", "test.play:2: "},
        {"wait 0.2\nstall\nwait 0.1", "test.play:4: an error was logged: Frame"},
        {"call ShooterStage.ClearUpTo 9", "test.play:2: the shooter's levels are not loaded"},
        {"set @nobody:Image.enabled false", "test.play:2: there is no object nobody"},
    };
    for (const auto& [lines, complaint] : cases) {
        const Outcome outcome = Play("show common/camera2d\n" + lines);
        EXPECT_FALSE(outcome.passed) << lines;
        EXPECT_THAT(outcome.complaints, HasSubstr(complaint));
    }
}

TEST(Scripts, ACrashSaysWhetherTheScriptOrTheShuttingDownHadIt) {
    const Outcome during = Play("show common/camera2d\ncrash\nwait 1");
    EXPECT_THAT(during.complaints, HasSubstr("test.play:2: Aborted"));
    // The script gets through its last line, 3, and the abort comes only in the shutdown phase.
    // The verdict must name both and still count as a failure.
    const Outcome after = Play("show common/camera2d\ncrashlater\nwait 0.1");
    EXPECT_FALSE(after.passed);
    EXPECT_THAT(after.complaints, HasSubstr("test.play:3, shutting down: Aborted"));
    // Without the sanitizers, which print their own report, the stack comes before the verdict.
    if (!__has_feature(address_sanitizer)) EXPECT_THAT(during.complaints, HasSubstr(")[0x"));
}

TEST(Scripts, SavesOutliveARestartAndBlocksRepeat) {
    const Outcome outcome = Play(R"(show common/camera2d
        repeat 3
          store last $(i * 2)   # 0, 2, 4
        end
        restart
        show common/camera2d
        each word a b
          print "$word" stored(last)
        end)");
    EXPECT_TRUE(outcome.passed) << outcome.complaints;
    // The loop stores 0, 2 and 4 in turn, so 4 is what must survive the restart. The text is the
    // output of the second round of each, with the word b.
    EXPECT_THAT(outcome.printed, HasSubstr("\"b\" = \"b\"\nstored(last) = 4"));
}

TEST(Scripts, EveryComponentHasEnabled) {
    // Image is switched off and on again; an expect without a comparison tests whether the value
    // is true.
    const Outcome outcome = Play(R"(show common/ui/panel
        set @card:Image.enabled false
        expect not @card:Image.enabled
        set @card:Image.enabled true
        expect @card:Image.enabled)");
    EXPECT_TRUE(outcome.passed) << outcome.complaints;
}

TEST(Scripts, DrawingPicturesChangesNothingInTheRun) {
    const std::string script = R"(open enterGame_dorIriZidu
        wait until @TOSWorld/accept
        wait 1
        tap @TOSWorld/accept
        wait until @TutorialPopup
        wait 1.5
        shot taught
        tap 540,900
        wait until not @TutorialPopup
        print PuzzleCtrl.remainCount
        autoplay
        wait until @ClearPopup within 30
        shot cleared
        print PuzzleCtrl.Score)";
    // Both runs use seed 1 and differ only in whether pictures are drawn, so any difference in the
    // output comes from the drawing.
    const Outcome blind = Play(script), drawn = Play(script, 1, true);
    ASSERT_TRUE(blind.passed) << blind.complaints;
    ASSERT_TRUE(drawn.passed) << drawn.complaints;
    // Shows that the script got as far as the score; two empty outputs would be equal as well.
    EXPECT_THAT(blind.printed, HasSubstr("PuzzleCtrl.Score = "));
    EXPECT_EQ(drawn.printed, blind.printed);
}

} // namespace
} // namespace dawdle::drive
