/*
 * Decodes arbitrary bytes as a Value and aborts unless the value's encoding comes out unchanged
 * from one more decode and encode.
 */
#include <cstdint>
#include <cstdlib>

#include "engine/core/json.h"
#include "engine/core/value.h"
#include "seeds.h"

using namespace dawdle;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const auto value = ValueFromJson(R"({"a": [1, 2.5, "three", true, null, {"b": -4}], "c": ""})");
    FuzzSeeds::Write(*argc, *argv, {value->Encode(), Value(7).Encode(), Value("text").Encode()});
    return 0;
}

// Whatever decodes as a value encodes back to the same bytes once more.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Value value;
    try {
        value = Value::Decode({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
        return 0;
    }
    const Bytes encoded = value.Encode();
    // This Decode stands outside the try, so an exception over bytes that Encode has just written
    // is a failure and not a refusal.
    if (Value::Decode(encoded).Encode() != encoded) std::abort();
    ValueToJson(value);
    return 0;
}
