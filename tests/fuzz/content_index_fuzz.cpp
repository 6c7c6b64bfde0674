/*
 * Decodes arbitrary bytes as a content index and checks that assets and resources survive encoding
 * and decoding; the seeds are a filled and an empty index.
 */
#include <cstdint>
#include <cstdlib>

#include "engine/content/store.h"
#include "seeds.h"

using namespace dawdle;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const ContentIndex index{.assets = {"common/rules.text", "bubble/ball.picture"},
                             .resources = {{"Games/a.template", "common/rules.text"}}};
    FuzzSeeds::Write(*argc, *argv, {index.Encode(), ContentIndex{}.Encode()});
    return 0;
}

// Whatever decodes as an index encodes back to bytes that decode the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ContentIndex index;
    try {
        index = ContentIndex::Decode({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
        return 0;
    }
    // This decode stands outside the try block on purpose of the check: refusing the input is
    // fine, but an exception over bytes that Encode wrote ends the run as a failure.
    const ContentIndex again = ContentIndex::Decode(index.Encode());
    if (again.assets != index.assets || again.resources != index.resources) std::abort();
    return 0;
}
