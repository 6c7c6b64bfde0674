#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "bubble/data/json_file_system.h"
#include "bubble/data/level_data.h"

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
