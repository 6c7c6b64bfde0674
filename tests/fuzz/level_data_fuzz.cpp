#include <cstdint>
#include <cstdlib>

#include "bubble/data/data_builder.h"

// Whatever reads as level data writes back to bytes that read the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dawdle;
    const auto root = DataBuilder::Read<Data::Root>({reinterpret_cast<const char*>(data), size});
    if (!root) return 0;
    const Bytes written = DataBuilder::Write(*root, DataBuilder::Zeros::Write);
    const auto again = DataBuilder::Read<Data::Root>(written);
    if (!again || DataBuilder::Write(*again, DataBuilder::Zeros::Write) != written) std::abort();
    return 0;
}
