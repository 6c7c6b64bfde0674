#include "engine/core/log.h"

#include "support/support.h"

namespace dawdle {
namespace {

/// What a player sees on the terminal of a few lines logged; the hooks get every one of them all the same.
std::string Terminal(bool verbose) {
    Log::SetVerbose(verbose);
    int hooked = 0;
    const int hook = Log::AddHook([&](LogKind, std::string_view) { ++hooked; });
    testing::internal::CaptureStderr();
    for (int turn = 0; turn < 3; ++turn) Log::Warning("The thing is off ({})", verbose);
    Log::Warning("Another thing ({})", verbose);
    Log::DeveloperWarning("A check of the program's own ({})", verbose);
    Log::Info("Going on ({})", verbose);
    Log::SetVerbose(false);
    Log::RemoveHook(hook);
    EXPECT_EQ(hooked, 6);
    return testing::internal::GetCapturedStderr();
}

TEST(Log, AWarningThatComesAgainOrIsForDevelopersIsShownOnlyWithTheWholeLog) {
    EXPECT_EQ(Terminal(false), "warning: The thing is off (false)\nwarning: Another thing (false)\n");
    EXPECT_EQ(Terminal(true),
              "warning: The thing is off (true)\nwarning: The thing is off (true)\n"
              "warning: The thing is off (true)\nwarning: Another thing (true)\n"
              "warning: A check of the program's own (true)\ninfo: Going on (true)\n");
}

} // namespace
} // namespace dawdle
