#include <cstdint>
#include <cstdlib>

#include "engine/net/crypto.h"
#include "platform/runtime/settings_store_serializer.h"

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(data, data + size);
    for (const std::string& text : {bytes, Crypto::Base64Encode(bytes)}) {
        Decode<std::vector<int>>(text);
        const auto sample = Decode<Sample>(text);
        if (sample && Encode(Decode<Sample>(Encode(*sample)).value()) != Encode(*sample)) std::abort();
    }
    return 0;
}
