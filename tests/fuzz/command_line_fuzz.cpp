#include <cstdint>
#include <cstdlib>

#include "app/options.h"
#include "engine/core/strings.h"
#include "engine/device/edition.h"
#include "seeds.h"
#include "shell/game_manager.h"

using namespace dawdle;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzSeeds::Write(*argc, *argv,
                     {std::string("--set\0loadAssestMode=1\0--data\0saves\0--size\0540x960", 48),
                      std::string("--lang\0zh\0--set\0curLogoName=7\0--verbose", 39), "--edition"});
    return 0;
}

// Words split at each NUL, as the command line and as the environment: what is refused is refused with an error, and
// a switch never takes a value outside its range.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> words = Split(std::string_view(reinterpret_cast<const char*>(data), size), '\0');
    try {
        Options().Read(words);
    } catch (const std::invalid_argument&) {
    }
    for (const std::string& word : words) Edition::SetFromArgument(word);
    setenv("DAWDLE_DEBUGTESTRUNPLATFORM", words.front().c_str(), 1);
    MyGameManager::ApplyEdition();
    unsetenv("DAWDLE_DEBUGTESTRUNPLATFORM");
    const auto inRange = [](auto value) { return static_cast<std::size_t>(value) < SwitchValues(value).size(); };
    if (!inRange(MyGameManager::loadAssestMode) || !inRange(MyGameManager::curLogoName) ||
        !inRange(MyGameManager::language) || !inRange(MyGameManager::debugTestRunPlatform) ||
        !inRange(MyGameManager::testDirEnterYouYuGameName)) {
        std::abort();
    }
    return 0;
}
