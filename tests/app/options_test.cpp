#include "app/options.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(options.Read({"--data", "saves", "--size", "540x960", "extra"}), std::vector<std::string>{"extra"});
    EXPECT_EQ(options.dataFolder, "saves");
}

} // namespace
} // namespace dawdle
