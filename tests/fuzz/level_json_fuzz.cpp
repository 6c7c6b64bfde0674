#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "bubble/data/json_file_system.h"
#include "bubble/data/level_data.h"
#include "seeds.h"

namespace {

using namespace dawdle;

/// Answers every link with the input again, and stops at a link that would leave its folder.
struct Echo : ResourceFileSystem {
    std::string text;

    std::string Read(const std::string& path) override {
        if (path.find('/') != path.npos || path.find("..") != path.npos) std::abort();
        return text;
    }
};

template <class T>
void TryAs(std::string_view text) {
    try {
        LevelJson::Deserialize<T>(text);
    } catch (const LevelJson::Error&) {
    }
}

} // namespace

// A level, each kind of record and a list of packages as the game writes them: a run that starts from bytes alone
// hardly ever spells a field's name.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Data::Level level;
    level.num = 3;
    level.isSpinner = true;
    level.bubbles = {{1, 2, 3, BubbleType::Normal}, {4, 0, 1, BubbleType::Normal}};
    level.covers = {{0, 1, 2, BubbleType::Normal}};
    level.boardCondition.color = {1, 2};
    level.boardCondition.starScore = {100, 200, 300};
    Data::LevelRecord levelRecord;
    Data::PackageRecord packageRecord;
    Data::UserRecord userRecord;
    std::vector<std::shared_ptr<Data::Package>> packages;
    FuzzSeeds::Write(*argc, *argv,
                     {LevelJson::Serialize(level, LevelJson::Layout::Compact),
                      LevelJson::Serialize(levelRecord, LevelJson::Layout::Compact),
                      LevelJson::Serialize(packageRecord, LevelJson::Layout::Compact),
                      LevelJson::Serialize(userRecord, LevelJson::Layout::Compact),
                      R"([{"name":"a","levelCount":1,"levels":[{"num":0}]}])", R"({"userdata":{},"packages":"x"})"});
    return 0;
}

// Saved records and level texts are read or refused, and nothing else.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto echo = std::make_shared<Echo>();
    echo->text.assign(reinterpret_cast<const char*>(data), size);
    JsonFileSystem::SetFileSystem(echo);
    TryAs<Data::LevelRecord>(echo->text);
    // Every kind parses the text the same way first, and a throw costs as much as a hundred runs under the
    // sanitizer: a text that is no JSON has been refused once, which is enough.
    if (!nlohmann::ordered_json::accept(echo->text)) return 0;
    TryAs<Data::PackageRecord>(echo->text);
    TryAs<Data::UserRecord>(echo->text);
    TryAs<Data::Level>(echo->text);
    TryAs<std::vector<std::shared_ptr<Data::Package>>>(echo->text);
    TryAs<Data::Root>(echo->text);
    return 0;
}
