/*
 * Checks that settings which cannot be used stop the start, at two stages. Options::Read refuses
 * words as it parses them; App::Prepare refuses switch values, whether from the overrides or the
 * environment, and a data folder that cannot be one. Refusal turns the second kind into text that
 * the tests compare.
 */
#include "app/options.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "app/app.h"
#include "engine/core/files.h"

namespace dawdle {
namespace {

TEST(Options, RefuseWhatTheyCannotUse) {
    const std::vector<std::vector<std::string>> refused = {
        {"--data", ""}, {"--data"}, {"--lang", "fr"}, {"--size", "540"}, {"--size", "10x10"}};
    for (const auto& words : refused) {
        Options options;
        EXPECT_THROW(options.Read(words), std::invalid_argument) << words.front();
    }
    Options options;
    // Read takes the options it knows and hands back the words left over.
    EXPECT_EQ(options.Read({"--data", "saves", "--size", "540x960", "extra"}), std::vector<std::string>{"extra"});
    EXPECT_EQ(options.dataFolder, "saves");
}

/// The message that App::Prepare stops with; "" when it goes on.
std::string Refusal(const Options& options) {
    // Only invalid_argument counts as a refusal; another exception escapes and fails the test.
    try {
        App::Prepare(options);
        return "";
    } catch (const std::invalid_argument& refused) {
        return refused.what();
    }
}

TEST(Options, AValueTypedThatCannotBeUsedStopsTheStartAtOnce) {
    Options options;
    options.overrides = {"loadAssestMode=1", "isWuDi=on"};
    EXPECT_EQ(Refusal(options), "");
    // Each one, typed, stops the start with what the switch takes; those before it were good and stay so.
    const std::pair<std::string, std::string> cases[] = {
        {"loadAssestMode=2", "The switch loadAssestMode cannot be \"2\": it is one of 0 (DirectByResource), 1"},
        {"loadAssestMode=-1", "cannot be \"-1\""},
        {"loadAssestMode=1.5", "cannot be \"1.5\""},
        {"loadAssestMode=abc", "cannot be \"abc\""},
        {"loadAssestMode=", "cannot be \"\""},
        {"isNewUI=maybe", "The switch isNewUI cannot be \"maybe\""},
        {"videoAdsOnly=2", "The switch videoAdsOnly cannot be \"2\""},
    };
    for (const auto& [assignment, message] : cases) {
        options.overrides = {assignment};
        EXPECT_NE(Refusal(options).find(message), std::string::npos) << assignment << ": " << Refusal(options);
    }
    // Cleared, so that the refusal below can only come from the environment variable.
    options.overrides = {};
    setenv("DAWDLE_ISWECHAT", "sometimes", 1);
    EXPECT_NE(Refusal(options).find("The switch isWechat cannot be \"sometimes\""), std::string::npos);
    // The environment belongs to the whole process, and a value left here would stop App::Prepare
    // in other tests too.
    unsetenv("DAWDLE_ISWECHAT");
}

TEST(Options, ADataFolderThatIsAFileStopsTheStart) {
    const TemporaryFolder folder;
    // Without the file there, the path would not be the case under test, so the test ends here if
    // writing fails.
    ASSERT_TRUE(WriteFile(folder.Path() / "saves", "x"));
    Options options;
    options.dataFolder = folder.Path() / "saves";
    EXPECT_EQ(Refusal(options), "--data " + options.dataFolder + ": that is a file, not a folder");
    options.dataFolder = folder.Path() / "saves" / "below";
    EXPECT_NE(Refusal(options).find("no folder can be made there"), std::string::npos);
}

} // namespace
} // namespace dawdle
