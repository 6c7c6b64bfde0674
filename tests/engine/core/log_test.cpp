#include "engine/core/log.h"

#include "support/support.h"

namespace dawdle {
namespace {

/// What a player sees on the terminal of a few lines logged.
std::string Terminal(bool verbose) {
    Log::SetVerbose(verbose);
    testing::internal::CaptureStderr();
    for (int turn = 0; turn < 3; ++turn) Log::Warning("The thing is off ({})", verbose);
    Log::Warning("Another thing ({})", verbose);
    Log::Info("Going on ({})", verbose);
    Log::SetVerbose(false);
    return testing::internal::GetCapturedStderr();
}

TEST(Log, AWarningThatComesAgainIsShownOnceUnlessTheWholeLogIs) {
    EXPECT_EQ(Terminal(false), "warning: The thing is off (false)\nwarning: Another thing (false)\n");
    EXPECT_EQ(Terminal(true),
              "warning: The thing is off (true)\nwarning: The thing is off (true)\n"
              "warning: The thing is off (true)\nwarning: Another thing (true)\ninfo: Going on (true)\n");
}

} // namespace
} // namespace dawdle
