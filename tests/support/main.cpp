/*
 * Runs the chosen tests, each in a forked process when there are several, so that no test sees
 * state left by another and a crash costs only one result. The parent sets up GoogleTest and the
 * Referee first, and the children inherit both. A child narrows the filter to its one test and
 * reports through its exit status, which the parent counts.
 */
#include <fnmatch.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/support.h"

namespace dawdle::test {
namespace {

/// Gives each test its seed and date, and fails it for errors that it did not announce.
class Referee : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        using namespace std::chrono;
        SeedRandom(1);
        Calendar::Set(sys_days(2025y / June / 15) + 12h);
        // The first call creates the watch, so it exists before the test body logs anything.
        Faults();
    }
    // GoogleTest calls its listeners in reverse order at the end of a test, so failures added here
    // are in before the default printer gives its verdict.
    void OnTestEnd(const testing::TestInfo&) override {
        for (const auto& text : Faults().TakeSurprises()) ADD_FAILURE() << "logged an unannounced error: " << text;
        for (const auto& text : Faults().Missing()) ADD_FAILURE() << "never logged the error: " << text;
    }
};

bool MatchesAny(const std::string& name, const std::string& patterns) {
    // Patterns are shell globs parted by colons, and one match is enough; fnmatch returns 0 for a
    // match.
    return std::ranges::any_of(Split(patterns, ':'),
                               [&](const auto& each) { return fnmatch(each.c_str(), name.c_str(), 0) == 0; });
}

std::vector<std::string> ChosenTests() {
    // What follows the dash is left out: "A.*-A.slow" keeps suite A except A.slow, and "-A.slow"
    // keeps everything else.
    const auto halves = Split(GTEST_FLAG_GET(filter), '-');
    const auto& all = *testing::UnitTest::GetInstance();
    std::vector<std::string> names;
    for (int suite = 0; suite < all.total_test_suite_count(); ++suite) {
        for (int index = 0; index < all.GetTestSuite(suite)->total_test_count(); ++index) {
            const auto& info = *all.GetTestSuite(suite)->GetTestInfo(index);
            const std::string name = fmt::format("{}.{}", info.test_suite_name(), info.name());
            if ((halves[0].empty() || MatchesAny(name, halves[0])) &&
                !(halves.size() > 1 && MatchesAny(name, halves[1]))) {
                names.push_back(name);
            }
        }
    }
    return names;
}

/// Shows a test's output only when it fails.
bool PassesInOwnProcess(const std::string& name) {
    // Text still in the buffers would be copied by fork and printed by both processes.
    std::fflush(nullptr);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(std::tmpfile(), std::fclose);
    const pid_t child = fork();
    if (child == 0) {
        dup2(fileno(output.get()), STDOUT_FILENO);
        dup2(fileno(output.get()), STDERR_FILENO);
        GTEST_FLAG_SET(filter, name);
        // Unlike _exit, this flushes the child's buffered output into the shared temporary file.
        std::exit(RUN_ALL_TESTS());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A death by signal also makes the status nonzero, so a crash counts as a failure.
    if (status == 0) return true;
    // Parent and child share one file offset, which the child's writing has moved to the end.
    std::rewind(output.get());
    for (int letter; (letter = std::fgetc(output.get())) != EOF;) std::putchar(letter);
    if (WIFSIGNALED(status)) fmt::print("{} died of signal {}\n", name, WTERMSIG(status));
    return false;
}

} // namespace
} // namespace dawdle::test

int main(int count, char** arguments) {
    using namespace dawdle::test;
    testing::InitGoogleTest(&count, arguments);
    // The list of listeners takes ownership and deletes the Referee itself.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<Referee>().release());
    const auto names = ChosenTests();
    // A single test needs no fork, so it runs right here, where a debugger can follow it.
    if (names.size() <= 1 || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    const auto passed = std::ranges::count_if(names, PassesInOwnProcess);
    fmt::print("{} of {} tests passed\n", passed, names.size());
    return passed == std::ssize(names) ? 0 : 1;
}
