#include <cstdint>
#include <cstdlib>

#include "seeds.h"
#include "squid/common/run.h"

using namespace dawdle;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzSeeds::Write(*argc, *argv, {ZR::SaveData{2, 3, 140, false}.ToJson(), ZR::SaveData{}.ToJson()});
    return 0;
}

// Whatever a saved run holds reads as a record that writes back to itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ZR::SaveData save = ZR::SaveData::FromJson({reinterpret_cast<const char*>(data), size});
    if (ZR::SaveData::FromJson(save.ToJson()) != save) std::abort();
    return 0;
}
