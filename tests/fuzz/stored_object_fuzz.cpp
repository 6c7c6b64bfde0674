/*
 * Decodes the input as stored objects twice: as the text itself, and wrapped in Base64 so that
 * arbitrary bytes get past that layer. A list of numbers only has to decode without crashing,
 * while a sample must also encode the same after another decode.
 */
#include <cstdint>
#include <cstdlib>

#include "engine/net/crypto.h"
#include "platform/runtime/settings_store_serializer.h"
#include "seeds.h"

using namespace dawdle;
using namespace dawdle::SettingsStoreSerializer;

namespace {

struct Sample {
    using Serializable = void;
    int i = 0;
    bool b = false;
    std::string s;
    std::optional<float> f;
    std::vector<std::uint8_t> v;
    std::vector<Sample> n;
    FIELDS(i, b, s, f, v, n);
};

} // namespace

// A stored sample with every field set, as text and as the bytes under the Base64.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const Sample inner{.i = -7, .b = true, .s = "inner", .f = 0.5f, .v = {1, 2}};
    const std::string text = Encode(Sample{.i = 42, .b = true, .s = "text", .f = 2.5f, .v = {0, 255}, .n = {inner}});
    FuzzSeeds::Write(*argc, *argv, {text, Crypto::Base64Decode(text).value(), Encode(std::vector<int>{1, -2, 3})});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(data, data + size);
    for (const std::string& text : {bytes, Crypto::Base64Encode(bytes)}) {
        Decode<std::vector<int>>(text);
        const auto sample = Decode<Sample>(text);
        // Texts are compared, since a NaN read into f would not equal itself. If the sample's own
        // encoding fails to decode, value() throws, which also ends the run as a failure.
        if (sample && Encode(Decode<Sample>(Encode(*sample)).value()) != Encode(*sample)) std::abort();
    }
    return 0;
}
