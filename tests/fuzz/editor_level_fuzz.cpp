#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "bubble/data/level_data.h"
#include "bubble/data/level_json.h"
#include "bubble/screens/editor/editor_files.h"
#include "engine/device/data_folder.h"
#include "seeds.h"

namespace {

using namespace dawdle;

constexpr std::string_view kFile = "Assets/Data/text/split/1.txt";

} // namespace

// A level as the editor writes it, with a cell of each layer.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Data::Level level;
    level.boardCondition.color = {0, 3};
    level.boardCondition.startColor = {3};
    level.boardCondition.starScore = {100, 200, 300};
    level.bubbles = {{1, 2, 13, BubbleType::Normal}, {4, 0, 2, BubbleType::Wood}};
    level.covers = {{1, 2, 0, BubbleType::Honey}};
    level.creators = {{3, 3, 99, BubbleType::Bee}};
    FuzzSeeds::Write(*argc, *argv,
                     {LevelJson::Serialize(level), LevelJson::Serialize(level, LevelJson::Layout::Compact)});
    return 0;
}

// A level file is opened with every number in its range, or refused; nothing else.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A throw costs as much as a hundred runs under the sanitizer: a text that is no JSON has been refused once.
    if (!nlohmann::ordered_json::accept(text)) return 0;
    DataFolder::Write(std::string(EditorFiles::kProject) + std::string(kFile), text);
    try {
        const auto level = EditorFiles::ReadLevel(kFile);
        if (!level || !Data::OutOfRange(*level).empty()) std::abort();
    } catch (const LevelJson::Error&) {
    }
    return 0;
}
